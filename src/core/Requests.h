#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "protocol/LocalMsgID.h"
#include "protocol/Message.h"
#include "protocol/ModuleID.h"

/// Sends one JSON-function request and forgets it. A text goes out as it is, a record or list encoded, and
/// anything else as the empty text.
void JsonMsg_postToGameServer(ModuleID module, FuncID function, const Json& payload = {});

/// Posts a local JSON message. Nothing is posted unless `id` lies above `LM_KIV_JSON_MSG_BASEID` and `record`
/// is a record or list.
void postKivMsg(LocalMsgID id, const Json& record);
/// The record of a local JSON message: empty when there is no payload, absent when it does not decode.
Json recvKivMsg(LocalMsgID id, const Ref<Message>& payload);

/// Shows a floating hint.
void showTip(std::string text);
/// Shows the hint that the player gained `count` of an item.
void showItemTip(int itemID, int64_t count);
