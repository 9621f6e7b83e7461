#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

#include "protocol/SocialEnums.h"

struct ButtonInfo;

/// Sends one guild operation; the fields left out keep their defaults.
void sendGuildOp(GuildOpCode op, std::string text = {}, int param = 0);
/// Whether the player's power lets him answer join requests and manage the warehouse.
bool isGuildManager(GuildOpLimitCode power);
/// The goods boxes' buttons: "取  消" only closes, "确  认" sends.
std::vector<ButtonInfo> cancelAndAgree(Callback<> send);
