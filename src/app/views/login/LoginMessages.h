#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Json.h"
#include "protocol/LocalMsgID.h"
#include "protocol/Message.h"

/// Posts one of the messages between the login view and its forms. An absent content posts no payload.
void postLoginMsg(LocalMsgID id, const Json& content = {});
/// What such a message carries; absent without a payload.
Json loginMsgContent(const Ref<Message>& payload);

/// The show type with which the loading screen enters by role id instead of by name.
inline constexpr int kQuickEnterShowType = 1;

/// What the login says when no server answers.
inline constexpr const char* kServerUnreachable = "无法连接服务器，请检查网络连接并重试";
/// A box over the screens outside the game that says why a step failed, and offers to take it again, or,
/// where there is a `cancel`, to leave it.
void offerRetry(const std::string& text, Callback<> retry, Callback<> cancel = {});

/// Asks the root scene for the loading screen.
void postShowLoading(const std::string& charName, int showType = 0);
/// Takes that character into the game, and remembers it for reconnecting.
void enterGameAs(const std::string& charName);
