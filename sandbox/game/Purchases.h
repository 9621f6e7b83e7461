#pragma once

#include "protocol/messages/Store.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// Verifies the platform store's receipts. A paid order is credited by the rules for a desktop purchase.
class Purchases : public Handler {
public:
    explicit Purchases(Session& session);

private:
    void verify(const CM_RechargeVerify& request);
};

}  // namespace sandbox
