/*
 * Keeps the latest payload for each pair of module and function, and passes each reply on to the
 * widgets registered for it. A reply is stored before it is announced, so a handler that calls
 * getData already sees the new payload. The store belongs to the running game, so the static
 * methods look it up on each call.
 */
#include "app/models/Player_MsgData.h"

#include "base/Runtime.h"
#include "protocol/messages/JsonFunction.h"

void Player_MsgData::create() {
    Player_MsgData& store = Runtime::current().game().put(make<Player_MsgData>());
    store.onNet<SM_AckJsonFunction>(NetMsgID::SM_ACK_JSONFUNCTION, &Player_MsgData::onRecv_JsonMsg);
}

Ref<Player_MsgData> Player_MsgData::getInstance() {
    return Runtime::current().game().find<Player_MsgData>();
}

void Player_MsgData::register_widget(ModuleID module, std::optional<FuncID> function, Owner& widget,
                                     Handler handler) {
    // The missing function is part of the key, so handlers for a whole module sit in a list of
    // their own.
    if (const auto store = getInstance())
        store->notifyWidgets_[{module, function}].connect(widget, std::move(handler));
}

void Player_MsgData::unregister_widget(const Owner& widget) {
    const auto store = getInstance();
    if (!store) return;
    // A widget may be registered under several selectors, so every list is asked to let it go.
    for (auto& entry : store->notifyWidgets_) entry.second.disconnect(widget);
}

Json Player_MsgData::getData(ModuleID module, FuncID function) const {
    const auto found = data_.find({module, function});
    return found == data_.end() ? Json() : found->second;
}

void Player_MsgData::setData(ModuleID module, FuncID function, const Json& data) {
    data_[{module, function}] = data;
}

void Player_MsgData::onRecv_JsonMsg(const SM_AckJsonFunction& reply) {
    const Json data = reply.getJsonData().empty() ? Json::object() : reply.data();
    setData(reply.getModuleID(), reply.function(), data);
    doAction(reply.getModuleID(), reply.function(), data);
}

void Player_MsgData::doAction(ModuleID module, FuncID function, const Json& data) const {
    // Both lists are copied first, so that a widget registered on the way waits for the next reply.
    for (const auto& widgets : {widgetsOf({module, std::nullopt}), widgetsOf({module, function})}) {
        if (widgets) widgets->emit(module, function, data);
    }
}

std::optional<Player_MsgData::Widgets> Player_MsgData::widgetsOf(const Selector& selector) const {
    const auto found = notifyWidgets_.find(selector);
    if (found == notifyWidgets_.end()) return std::nullopt;
    return found->second;
}
