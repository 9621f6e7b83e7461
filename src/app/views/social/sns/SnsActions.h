#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "protocol/SocialEnums.h"

/// The actions on another player, by short code. Each sends its request, or posts its message, and returns at
/// once: the answers come back through the friend, guild and team features.
///
///     sns_msg_post("gc", "青衫客");   // observe him
///     sns_msg_post("yjyq", nearby);  // invite the first 15 records' `name`s
void sns_msg_post(std::string_view code, const Json& argument);

/// Sends one friend operation about that player.
void sendFriendOp(FriendOpCode op, const std::string& name);

/// The menu text of a code, or empty for one that the table lacks.
std::string snsActionName(std::string_view code);

/// At most this many requests go out for a list.
inline constexpr int kSnsBulkLimit = 15;
