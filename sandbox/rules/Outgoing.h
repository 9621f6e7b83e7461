#pragma once

#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

namespace sandbox {

/// A message on its way to the client.
struct Outgoing {
    ServerMsgID id;
    Ref<Message> message;

    /// `name` is a JSON function ("MODULE_ID_SIGN Get_Reward") whose payload follows, or a typed message
    /// ("SM_ADD_EXP") whose fields follow. Throws on an unknown name or field.
    static Outgoing parse(std::string_view name, const Json& content);
};

}  // namespace sandbox
