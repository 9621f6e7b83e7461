#pragma once

#include "base/Json.h"
#include "core/MsgCenter.h"
#include "protocol/ModuleID.h"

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
    Handle onReply(ModuleID module, FuncID function, F handler);
    /// Every JSON-function reply of a module: `(FuncID function, const Json& data)`.
    template <class F>
    Handle onReply(ModuleID module, F handler);
    /// A typed server message or a link event: `(const M&)`. A payload of another class is skipped. Without
    /// `M` the handler takes nothing.
    template <class M = void, class F>
    Handle onNet(ServerMsgID id, F handler);
    /// The same for a local message.
    template <class M = void, class F>
    Handle onLocal(LocalMsgID id, F handler);
    /// A local JSON message, as `postKivMsg` sends it: `(const Json& record)`.
    template <class F>
    Handle onKiv(LocalMsgID id, F handler);
};

/// The base of whatever listens and is no node.
using Model = Listening<Owner>;
