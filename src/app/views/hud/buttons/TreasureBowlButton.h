#pragma once

#include "app/views/hud/HudComponent.h"

/// Counts down to the treasure bowl's next draw, and then claims it on a tap.
class TreasureBowlButton : public HudComponent {
protected:
    void onEnter() override;

private:
    void timeCountDown(const Json& change);
    void tick(double seconds);
    void onTap() const;

    Ref<Node> button_;
    /// Unset until the server has told the bowl's state.
    std::optional<bool> canGetRewardFlag_;
    int64_t remaining_ = 0;
    Handle countDown_;
};
