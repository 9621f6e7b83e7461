#pragma once

#include "app/views/hud/HudComponent.h"

/// The seven-star entry: the time left of its buff, and the bubble that flies out once to advertise it.
class WishLampButton : public HudComponent {
protected:
    void onEnter() override;

private:
    void onBuffFinished(const Json& notice);
    void updateLampTips(int64_t starBuffLeftTime);
    void tick(double seconds);
    void endCountDown();
    void popMainTips();
    void onTap();

    Ref<Node> button_;
    Ref<Node> tips_;
    int64_t starBuffLeftTime_ = 0;
    Handle countDown_;
    /// The attention effect is made for the first buff only.
    bool hadEffect_ = false;
    int64_t effectSecondsLeft_ = 0;
    Weak<Node> effect_;
    Weak<Node> sevenStarPopTips_;
};
