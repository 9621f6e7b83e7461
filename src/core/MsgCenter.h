#pragma once

#include <map>
#include <vector>

#include "base/Signal.h"
#include "protocol/LocalMsgID.h"
#include "protocol/Message.h"
#include "protocol/ModuleID.h"
#include "protocol/NetMsgID.h"

/// Delivers server messages and local ones. Listeners run in the order in which they registered, and end
/// with their owner. Screens and models register through `Listening`.
class MsgCenter : public Object {
public:
    /// The payload is null for a message that has none.
    using Handler = Callback<void(const Ref<Message>&)>;
    using JsonHandler = Callback<void(const Json&)>;
    using ModuleHandler = Callback<void(FuncID, const Json&)>;

    static MsgCenter& getInstance();

    Handle addNetMsgListener(ServerMsgID id, Owner& owner, Handler handler);
    /// For `SM_ACK_JSONFUNCTION` this removes the owner's reply listeners too.
    void removeNetMsgListener(ServerMsgID id, const Owner& owner);
    Handle addLocalMsgListener(LocalMsgID id, Owner& owner, Handler handler);
    void removeLocalMsgListener(LocalMsgID id, const Owner& owner);

    /// Listeners of `SM_ACK_JSONFUNCTION` that are called for one function, or one module, only.
    Handle addReplyListener(ModuleID module, FuncID function, Owner& owner, JsonHandler handler);
    Handle addModuleListener(ModuleID module, Owner& owner, ModuleHandler handler);
    /// Hears a local JSON message as its record. One that does not decode is skipped.
    Handle addKivListener(LocalMsgID id, Owner& owner, JsonHandler handler);

    /// Calls the listeners before it returns.
    void postLocalMsg(LocalMsgID id, const Ref<Message>& payload = nullptr);

    /// For the core's own state: `handler` runs before every listener, whenever it registered.
    Handle addStateKeeper(ServerMsgID id, Owner& owner, Handler handler);
    /// Posts once the listeners of the server message in hand have run; at once when there is none.
    void postAfterListeners(LocalMsgID id, const Ref<Message>& payload = nullptr);
    /// Hands a server message or link event to the state keepers and then to the listeners.
    void deliverNetMsg(ServerMsgID id, const Ref<Message>& payload = nullptr);

private:
    enum class Kind { Local, State, Net, Module, Reply };
    struct Topic {
        Kind kind;
        int id;
        int function = 0;
        auto operator<=>(const Topic&) const = default;
    };
    struct Listener : Subscription {
        void onCancel() override { handler = nullptr; }
        Handler handler;
        int64_t order = 0;
    };
    using Listeners = std::vector<Ref<Listener>>;
    using Notices = std::vector<std::pair<LocalMsgID, Ref<Message>>>;

    Handle add(Topic topic, Owner& owner, Handler handler);
    void remove(Topic topic, const Owner& owner);
    void call(std::initializer_list<Topic> topics, const Ref<Message>& payload);

    std::map<Topic, Listeners> listeners_;
    int64_t registrations_ = 0;
    std::vector<Notices> waiting_;  // one entry for each server message being delivered
};
