#pragma once

#include "sandbox/links/Link.h"

namespace sandbox {

/// The gate server, which hands out the server list.
class GateLink : public Link {
public:
    using Link::Link;

private:
    void handle(ClientMsgID id, const Message& message) override;
    void sendHints(const std::string& uniqueID);
};

}  // namespace sandbox
