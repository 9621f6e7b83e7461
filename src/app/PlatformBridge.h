#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Owner.h"

// The one place where the game talks to the phone's app shell. A desktop has no shell: sending does nothing.

/// Sends {cls, func, type, data} without waiting.
void postMsgToPlat(const Json& message);
/// For a message that addresses no class of the shell: the user's, a payment's or the SDK's.
void postMsgToPlat(std::string_view type, std::string_view func, const Json& data);

/// These three give the text that an Android shell returned; nothing when the call failed, and elsewhere.
std::optional<std::string> postMsgToPlatSync(std::string_view key);
std::optional<std::string> postLoggerToPlatSync(const Json& info);
/// On iOS it is sent without waiting.
std::optional<std::string> postSystemCmd(std::string_view operation, const Json& data);

/// Sends its data under one type and operation: `postMsgToPlat_pay(order)`.
struct PlatformMessage {
    void operator()(const Json& data) const;
    std::string_view type;
    std::string_view func;
};

inline constexpr PlatformMessage postMsgToPlat_pay{"pay", "pay"};
inline constexpr PlatformMessage postMsgToPlat_payResult{"user", "onAction_payResult"};
/// The data is the login reply's text, as it came.
inline constexpr PlatformMessage postMsgToPlat_user_verify{"user", "onAction_verify"};
inline constexpr PlatformMessage postMsgToPlat_user_setGameUserInfo{"user", "onAction_setGameUserInfo"};
inline constexpr PlatformMessage postMsgToPlat_user_setServerInfo{"user", "onAction_setServerInfo"};

void postMsgToPlat_user_login(int loginType = 1);
void postMsgToPlat_user_logout();
void postMsgToPlat_user_switch();
void postMsgToPlat_copyToClipBoard(std::string_view text);

/// Takes the `data` of a message from the shell.
using PlatformHandler = Callback<void(const Json&)>;

/// Gives the shell `recvMsgFromPlat` as its way in.
void regist_recvMsgFromPlat();
/// Hands {type, func, data} to its handler. Anything else is dropped.
void recvMsgFromPlat(std::string_view text);

/// Makes `handler` the one for that message until `owner` ends; an empty one only removes the former. With an
/// empty `func` it takes the messages of that type that name none, in place of all the type's handlers.
Handle regist_recvMsgCb(Owner& owner, std::string_view type, std::string_view func, PlatformHandler handler);

/// `regist_recvMsgCb` for one type and operation: `regist_recvMsgCb_pay(owner, handler)`.
struct PlatformCallback {
    Handle operator()(Owner& owner, PlatformHandler handler) const;
    std::string_view type;
    std::string_view func;
};

inline constexpr PlatformCallback regist_recvMsgCb_lowMemory{"sys", "cb_lowMemory"};
inline constexpr PlatformCallback regist_recvMsgCb_pay{"pay", "cb_pay"};
inline constexpr PlatformCallback regist_recvMsgCb_user_login{"user", "cb_login"};
inline constexpr PlatformCallback regist_recvMsgCb_user_logout{"user", "cb_logout"};
inline constexpr PlatformCallback regist_recvMsgCb_user_switch{"user", "cb_switch"};
inline constexpr PlatformCallback regist_recvMsgCb_user_verify{"user", "cb_verify"};
