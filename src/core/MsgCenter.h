#pragma once

#include "base/Signal.h"
#include "protocol/LocalMsgID.h"
#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

/// Delivers server messages and local ones. Listeners run in the order in which they registered, and end
/// with their owner. Screens and models register through `Listening`.
class MsgCenter : public Object {
public:
    /// The payload is null for a message that has none.
    using Handler = Callback<void(const Ref<Message>&)>;

    static MsgCenter& getInstance();

    Handle addNetMsgListener(ServerMsgID id, Owner& owner, Handler handler);
    void removeNetMsgListener(ServerMsgID id, const Owner& owner);
    Handle addLocalMsgListener(LocalMsgID id, Owner& owner, Handler handler);
    void removeLocalMsgListener(LocalMsgID id, const Owner& owner);

    /// Calls the listeners before it returns.
    void postLocalMsg(LocalMsgID id, const Ref<Message>& payload = nullptr);
};
