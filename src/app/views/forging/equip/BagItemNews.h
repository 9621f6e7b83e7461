#pragma once

#include <array>

#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

/// The bag messages after which a forging tab counts its materials again.
inline constexpr std::array kBagItemNews{NetMsgID::SM_BAGITEM_ADD, NetMsgID::SM_BAGITEM_DEL,
                                         NetMsgID::SM_ITEM_UPDATE, NetMsgID::SM_ITEM_CHANGE};

/// The item that one of those messages is about. A removal names the item that left, so that the last stone
/// counts too. 0 for any other message.
int itemIDOf(const Message& news);
