#pragma once

#include <optional>

#include "app/views/login/reconnect/AutoReconnectCrossServerView.h"

/// Follows the game server's two kinds of jump. One names an area, which the next automatic reconnect logs
/// in to; the other names a game gate, which the client goes to at once.
class CrossServerJump : public Model {
public:
    CrossServerJump();

    /// The gate that a notice has named, once.
    std::optional<JumpTarget> takeTarget() { return std::exchange(jumpAreaInfo_, std::nullopt); }
    /// Nothing of a jump may reach the next account.
    void reset();

private:
    void onJumpArea(const Json& notice);

    std::optional<JumpTarget> jumpAreaInfo_;
};
