#include "sandbox/rules/Outgoing.h"

#include "base/Error.h"
#include "protocol/MessageFactory.h"
#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"

namespace sandbox {

Outgoing Outgoing::parse(std::string_view name, const Json& content) {
    if (!name.starts_with("SM_")) {
        if (const auto function = protocol::functionOf(name)) {
            return {ServerMsgID::SM_ACK_JSONFUNCTION,
                    SM_AckJsonFunction::create(function->module, function->function, content)};
        }
    } else if (const auto id = protocol::valueOf<ServerMsgID>(name)) {
        const Ref<Message> message = protocol::createMessage(*id);
        std::string error;
        if (!message->fill(content, &error)) throw Error(fmt::format("{}: {}", name, error));
        return {*id, message};
    }
    throw Error(fmt::format("unknown name {}", name));
}

}  // namespace sandbox
