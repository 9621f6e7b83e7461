#pragma once

#include "core/Listening.h"

/// The base of the core's own state, which applies a server message before any listener hears it.
class StateKeeper : public Owner {
protected:
    /// `apply` is a member function or a guarded lambda. It may complete the message for the listeners.
    template <class M, class F>
    void keep(ServerMsgID id, F apply) {
        const Callback<void(M&)> typed = detail::bindTo(*this, std::move(apply));
        MsgCenter::getInstance().addStateKeeper(id, *this, unowned([typed](const Ref<Message>& payload) {
                                                    if (const Ref<M> message = payload.as<M>())
                                                        typed(*message);
                                                }));
    }

    /// Posts a local message once the listeners have heard the server's.
    static void announce(LocalMsgID id, const Ref<Message>& payload = nullptr) {
        MsgCenter::getInstance().postAfterListeners(id, payload);
    }
};
