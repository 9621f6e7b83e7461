#include "sandbox/rules/Trigger.h"

#include "base/Error.h"
#include "protocol/Names.h"

namespace sandbox {

Trigger Trigger::parse(std::string_view text) {
    if (text.starts_with('@')) {
        Trigger event;
        event.event_ = text;
        return event;
    }
    if (text.starts_with("CM_")) {
        if (const auto message = protocol::valueOf<ClientMsgID>(text)) return *message;
    } else if (const auto function = protocol::functionOf(text)) {
        return *function;
    }
    throw Error(fmt::format("unknown name {}", text));
}

std::string Trigger::name() const {
    if (isEvent()) return event_;
    return message_ == ClientMsgID::CM_REQ_JSONFUNCTION ? protocol::nameOf(function_)
                                                        : protocol::nameOf(message_);
}

}  // namespace sandbox
