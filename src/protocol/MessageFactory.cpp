#include "protocol/MessageFactory.h"

#include <algorithm>

#include "protocol/Names.h"
#include "protocol/messages/JsonFunction.h"

namespace protocol {
namespace {

template <class Id>
Ref<Message> withoutBody(Id id) {
    static const std::vector<NamedValue> known = membersOf(nameTable(id));
    return std::ranges::count(known, static_cast<int>(id), &NamedValue::value) ? make<Message>() : nullptr;
}

}  // namespace

// The rows of both tables are grouped by the header that declares their classes.

Ref<Message> createMessage(ClientMsgID id) {
    using enum ClientMsgID;
    switch (id) {
        // JsonFunction.h
        case CM_REQ_JSONFUNCTION: return CM_ReqJsonFunction::create();

        default: return withoutBody(id);
    }
}

Ref<Message> createMessage(ServerMsgID id) {
    using enum ServerMsgID;
    switch (id) {
        // JsonFunction.h
        case SM_ACK_JSONFUNCTION:
        case SM_LG_JSONFUNCTION: return SM_AckJsonFunction::create();

        default: return isLinkEvent(id) ? nullptr : withoutBody(id);
    }
}

}  // namespace protocol
