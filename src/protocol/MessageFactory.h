#pragma once

#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

namespace protocol {

/// A blank message of the class that travels under `id`: a plain `Message` when it has no body, and nothing
/// when the number is unknown or is a link event, which never travels.
Ref<Message> createMessage(ClientMsgID id);
Ref<Message> createMessage(ServerMsgID id);

}  // namespace protocol
