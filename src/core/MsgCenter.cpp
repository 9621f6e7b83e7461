/*
 * Keeps a list of listeners for each topic and runs them when a message comes in. `add` files a
 * listener under its topic with a serial number, `remove` cancels, and `call` gathers the lists of
 * one or more topics and runs them. A local message goes straight to `call`. A server message
 * passes through `deliverNetMsg`, which runs the state keepers, then the listeners, then posts the
 * local messages held back meanwhile.
 */
#include "core/MsgCenter.h"

#include <algorithm>

#include "base/Math.h"
#include "base/Runtime.h"
#include "core/Requests.h"
#include "protocol/messages/JsonFunction.h"

namespace {

/// Only for the topics of replies, which nothing else reaches.
const JsonFunctionMessage& asReply(const Ref<Message>& payload) {
    // The cast is unchecked. It relies on `deliverNetMsg`, which calls the Module and Reply topics
    // only once the payload has proved to be a `JsonFunctionMessage`.
    return static_cast<const JsonFunctionMessage&>(*payload);
}

}  // namespace

MsgCenter& MsgCenter::getInstance() {
    return appInstance<MsgCenter>();
}

Handle MsgCenter::addNetMsgListener(ServerMsgID id, Owner& owner, Handler handler) {
    return add({Kind::Net, toInt(id)}, owner, std::move(handler));
}

void MsgCenter::removeNetMsgListener(ServerMsgID id, const Owner& owner) {
    remove({Kind::Net, toInt(id)}, owner);
    if (id != NetMsgID::SM_ACK_JSONFUNCTION) return;
    for (const auto& entry : listeners_) {
        const Topic topic = entry.first;
        if (topic.kind == Kind::Module || topic.kind == Kind::Reply) remove(topic, owner);
    }
}

Handle MsgCenter::addLocalMsgListener(LocalMsgID id, Owner& owner, Handler handler) {
    return add({Kind::Local, toInt(id)}, owner, std::move(handler));
}

void MsgCenter::removeLocalMsgListener(LocalMsgID id, const Owner& owner) {
    remove({Kind::Local, toInt(id)}, owner);
}

Handle MsgCenter::addReplyListener(ModuleID module, FuncID function, Owner& owner, JsonHandler handler) {
    return add({Kind::Reply, toInt(module), function.value()}, owner,
               unowned([handler](const Ref<Message>& payload) { handler(asReply(payload).data()); }));
}

Handle MsgCenter::addModuleListener(ModuleID module, Owner& owner, ModuleHandler handler) {
    return add({Kind::Module, toInt(module)}, owner, unowned([handler](const Ref<Message>& payload) {
                   handler(asReply(payload).function(), asReply(payload).data());
               }));
}

Handle MsgCenter::addKivListener(LocalMsgID id, Owner& owner, JsonHandler handler) {
    return addLocalMsgListener(id, owner, unowned([id, handler](const Ref<Message>& payload) {
                                   const Json record = recvKivMsg(id, payload);
                                   if (record.present()) handler(record);
                               }));
}

void MsgCenter::postLocalMsg(LocalMsgID id, const Ref<Message>& payload) {
    call({{Kind::Local, toInt(id)}}, payload);
}

Handle MsgCenter::addStateKeeper(ServerMsgID id, Owner& owner, Handler handler) {
    return add({Kind::State, toInt(id)}, owner, std::move(handler));
}

void MsgCenter::postAfterListeners(LocalMsgID id, const Ref<Message>& payload) {
    if (waiting_.empty()) return postLocalMsg(id, payload);
    // When deliveries are nested, the notice joins the innermost one and goes out at its end, even
    // if the outer one still has listeners to run.
    waiting_.back().emplace_back(id, payload);
}

void MsgCenter::deliverNetMsg(ServerMsgID id, const Ref<Message>& payload) {
    waiting_.emplace_back();
    call({{Kind::State, toInt(id)}}, payload);

    // The listeners are looked up only after the state keepers have run, so one that a state
    // keeper adds hears this message too.
    const Topic everyone{Kind::Net, toInt(id)};
    const Ref<JsonFunctionMessage> reply = payload.as<JsonFunctionMessage>();
    if (reply && id == NetMsgID::SM_ACK_JSONFUNCTION) {
        const int module = toInt(reply->getModuleID());
        // One call for all three topics merges them by registration: a reply listener added first
        // runs before a general one added second.
        call({everyone, {Kind::Module, module}, {Kind::Reply, module, reply->getFuncID()}}, payload);
    } else {
        call({everyone}, payload);
    }

    // The notices leave `waiting_` before they are posted, so a listener that calls
    // `postAfterListeners` now posts at once or joins an outer delivery, and does not grow the
    // list being walked.
    const Notices notices = std::move(waiting_.back());
    waiting_.pop_back();
    for (const auto& [noticeId, notice] : notices) postLocalMsg(noticeId, notice);
}

Handle MsgCenter::add(Topic topic, Owner& owner, Handler handler) {
    Listeners& listeners = listeners_[topic];
    // Dead listeners are swept only when the vector is full: a full list of 4 with 1 dead shrinks
    // to 3 and takes the new one without reallocating.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const Ref<Listener>& listener) { return !listener->isLive(); });
    }
    const Ref<Listener> listener = make<Listener>();
    listener->handler = std::move(handler);
    listener->order = registrations_++;
    listeners.push_back(listener);
    return owner.own(listener);
}

void MsgCenter::remove(Topic topic, const Owner& owner) {
    for (const Ref<Listener>& listener : Listeners(listeners_[topic])) {
        // Cancelling leaves the entry in the list; the erasing is done in `add`.
        if (listener->belongsTo(owner)) listener->cancel();
    }
}

/// Works on a copy, so that a listener added meanwhile waits for the next message.
void MsgCenter::call(std::initializer_list<Topic> topics, const Ref<Message>& payload) {
    Listeners due;
    for (const Topic& topic : topics) {
        const auto found = listeners_.find(topic);
        if (found != listeners_.end()) due.insert(due.end(), found->second.begin(), found->second.end());
    }
    // A single list is already in order, since `add` appends. The serial numbers are unique across
    // topics, so the sort meets no ties.
    if (topics.size() > 1) {
        std::ranges::sort(due, {}, [](const Ref<Listener>& listener) { return listener->order; });
    }
    const Ref<Message> kept = payload;  // the poster's handle may belong to a screen that a listener closes
    for (const Ref<Listener>& listener : due) listener->handler(kept);
}
