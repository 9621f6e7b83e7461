#pragma once

#include "sandbox/Deployment.h"
#include "sandbox/links/Link.h"

namespace sandbox {

/// The login server: once the battle agreement is answered, it admits the client to the chosen realm.
class LoginLink : public Link {
public:
    using Link::Link;

private:
    void handle(ClientMsgID id, const Message& message) override;

    const Realm* realm_ = nullptr;
};

}  // namespace sandbox
