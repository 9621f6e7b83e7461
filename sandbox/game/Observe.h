#pragma once

#include "protocol/messages/Social.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// Shows the equipment of the world's players whom friends.json describes; their gems, fashion and other
/// levels are rules of that file.
class Observe : public Handler {
public:
    explicit Observe(Session& session);

private:
    void check(const CM_PlayerEquipCheckByName& request);
};

}  // namespace sandbox
