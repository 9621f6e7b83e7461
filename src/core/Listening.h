#pragma once

#include "base/Json.h"
#include "core/MsgCenter.h"
#include "protocol/ModuleID.h"

namespace detail {

template <class F>
auto bindTo([[maybe_unused]] Object& owner, F handler) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return owner.guarded(handler);
    } else {
        return handler;
    }
}

template <class M>
MsgCenter::Handler narrowedTo(Callback<void(const M&)> handler) {
    return unowned([handler](const Ref<Message>& payload) {
        if (const auto* message = dynamic_cast<const M*>(payload.get())) handler(*message);
    });
}

template <class M, class F>
MsgCenter::Handler messageHandler(Object& owner, F handler) {
    if constexpr (std::is_void_v<M>) {
        return bindTo(owner, std::move(handler));
    } else {
        return narrowedTo<M>(bindTo(owner, std::move(handler)));
    }
}

}  // namespace detail

/// Gives an `Owner` class the ways to hear messages. A handler is a member function, or anything that makes a
/// `Callback`; it takes the payload or nothing. Nothing is unregistered by hand.
///
///     onReply(ModuleID::MODULE_ID_SIGN, REWARD_FUNCTION_ID::Return_ChangeData, &DaySignView::showChange);
///     onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &TipsView::showText);
///     onLocal(LocalMsgID::LM_EXIT_GAME, guarded([this] { close(); }));
template <class Base>
class Listening : public Base {
public:
    using Base::Base;

    /// One JSON-function reply: `(const Json& data)`. All listeners share the record: clone it to change it.
    template <class F>
    Handle onReply(ModuleID module, FuncID function, F handler) {
        return MsgCenter::getInstance().addReplyListener(module, function, *this,
                                                         detail::bindTo(*this, std::move(handler)));
    }
    /// Every JSON-function reply of a module: `(FuncID function, const Json& data)`.
    template <class F>
    Handle onReply(ModuleID module, F handler) {
        return MsgCenter::getInstance().addModuleListener(module, *this,
                                                          detail::bindTo(*this, std::move(handler)));
    }
    /// A typed server message or a link event: `(const M&)`. A payload of another class is skipped. Without
    /// `M` the handler takes nothing.
    template <class M = void, class F>
    Handle onNet(ServerMsgID id, F handler) {
        return MsgCenter::getInstance().addNetMsgListener(
            id, *this, detail::messageHandler<M>(*this, std::move(handler)));
    }
    /// The same for a local message.
    template <class M = void, class F>
    Handle onLocal(LocalMsgID id, F handler) {
        return MsgCenter::getInstance().addLocalMsgListener(
            id, *this, detail::messageHandler<M>(*this, std::move(handler)));
    }
    /// A local JSON message, as `postKivMsg` sends it: `(const Json& record)`.
    template <class F>
    Handle onKiv(LocalMsgID id, F handler) {
        return MsgCenter::getInstance().addKivListener(id, *this, detail::bindTo(*this, std::move(handler)));
    }
};

/// The base of whatever listens and is no node.
using Model = Listening<Owner>;
