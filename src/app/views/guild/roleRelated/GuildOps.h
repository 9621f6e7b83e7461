#pragma once

#include <string>

#include "protocol/SocialEnums.h"

/// Sends one guild operation; the fields left out keep their defaults.
void sendGuildOp(GuildOpCode op, std::string text = {}, int param = 0);
/// Whether the player's power lets him answer join requests and manage the warehouse.
bool isGuildManager(GuildOpLimitCode power);
