/*
 * Carries JSON messages between the game and the phone's app shell. Outgoing ones are dumped to
 * text and handed over, either without an answer or, on Android, through a call that returns text.
 * Incoming text is parsed, and its type and operation are looked up in a registry shared by the
 * whole app. That registry holds weak references, because a registration belongs to the owner that
 * asked for it.
 */
#include "app/PlatformBridge.h"

#include <map>

#include "base/Log.h"
#include "base/Runtime.h"
#include "core/platform/AppShell.h"

namespace {

struct Registration : Subscription {
    // Lets go of the handler and what it captured as soon as the registration ends, even if a
    // reference to the registration remains.
    void onCancel() override { handler = nullptr; }
    PlatformHandler handler;
};

/// By type and then by operation; a type's single handler stands under the empty operation.
struct Registry : Object {
    // Weak, so the registry keeps no handler alive. An expired entry stays in the map, and
    // messages for it are dropped.
    std::map<std::string, std::map<std::string, Weak<Registration>>> recvMsg_funcList;
};

Json messageOf(std::string_view cls, std::string_view type, std::string_view func, const Json& data) {
    return Json::object({{"cls", cls}, {"func", func}, {"type", type}, {"data", data}});
}

Json systemMessage(std::string_view operation, const Json& data) {
    return messageOf("SystemInfo", "system", operation, data);
}

std::optional<std::string> askAndroid(std::string_view operation, const Json& data) {
    if (currentPlatform() != Platform::Android) return std::nullopt;
    // The data is dumped on its own first, so it travels as JSON text inside the JSON message. On
    // the iOS path of postSystemCmd it stays a nested value.
    return AppShell::getInstance().recvGameMsg_kiv_sync(systemMessage(operation, data.dump()).dump());
}

void cancel(const Weak<Registration>& registration) {
    if (const Ref<Registration> held = registration.lock()) held->cancel();
}

}  // namespace

void postMsgToPlat(const Json& message) {
    if (!isPhone()) return;
    std::string text = message.dump();
    // iOS receives an object whose single field, info, holds the whole message as text.
    if (currentPlatform() == Platform::Ios) text = Json::object({{"info", text}}).dump();
    // Only the operation is logged: the data may be an order or a login reply.
    if (AppShell::getInstance().recvGameMsg_kiv(text)) {
        Log::debug("the app shell took \"{}\"", message["func"].asText());
    } else {
        Log::warning("the app shell did not take \"{}\"", message["func"].asText());
    }
}

void postMsgToPlat(std::string_view type, std::string_view func, const Json& data) {
    postMsgToPlat(messageOf("", type, func, data));
}

std::optional<std::string> postMsgToPlatSync(std::string_view key) {
    return askAndroid("getSystemInfo", Json::object({{"key", key}}));
}

std::optional<std::string> postLoggerToPlatSync(const Json& info) {
    return askAndroid("logger", Json::object({{"info", info}}));
}

std::optional<std::string> postSystemCmd(std::string_view operation, const Json& data) {
    // On iOS the message goes out here and askAndroid then gives nothing; on Android only the
    // second statement acts.
    if (currentPlatform() == Platform::Ios) postMsgToPlat(systemMessage(operation, data));
    return askAndroid(operation, data);
}

void PlatformMessage::operator()(const Json& data) const {
    postMsgToPlat(type, func, data);
}

void postMsgToPlat_user_login(int loginType) {
    // The data goes out as JSON text, not as a nested object.
    postMsgToPlat("user", "login", Json::object({{"loginType", loginType}}).dump());
}

void postMsgToPlat_user_logout() {
    postMsgToPlat("user", "logout", "");
}

void postMsgToPlat_user_switch() {
    postMsgToPlat("user", "onAction_switch", "");
}

void postMsgToPlat_copyToClipBoard(std::string_view text) {
    postSystemCmd("copyToClipBoard", Json::object({{"mode", "txt"}, {"info", text}}));
}

void regist_recvMsgFromPlat() {
    if (isPhone() && !AppShell::getInstance().registPlatHandle_Kiv(recvMsgFromPlat)) {
        Log::error("regist_recvMsgFromPlat error");
    }
}

void recvMsgFromPlat(std::string_view text) {
    const Json message = Json::parse(text);
    const auto& types = appInstance<Registry>().recvMsg_funcList;
    const auto type = types.find(message["type"].asText());
    if (type == types.end()) return;
    const auto operation = type->second.find(message["func"].asText());
    if (operation == type->second.end()) return;
    if (const Ref<Registration> registration = operation->second.lock())
        registration->handler(message["data"]);
}

Handle regist_recvMsgCb(Owner& owner, std::string_view type, std::string_view func, PlatformHandler handler) {
    if (type.empty()) return {};
    auto& operations = appInstance<Registry>().recvMsg_funcList[std::string(type)];
    // An empty func cancels all handlers of the type, a named one only its own predecessor. So
    // after a handler for "user" with an empty func, registering "cb_login" leaves the first in
    // place for messages without an operation.
    for (const auto& [name, former] : operations) {
        if (func.empty() || name == func) cancel(former);
    }
    // Has to come after the loop, since an empty handler is the way to remove the former one.
    if (!handler) return {};
    const auto registration = make<Registration>();
    registration->handler = std::move(handler);
    operations[std::string(func)] = registration;
    return owner.own(registration);
}

Handle PlatformCallback::operator()(Owner& owner, PlatformHandler handler) const {
    return regist_recvMsgCb(owner, type, func, std::move(handler));
}
