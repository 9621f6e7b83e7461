#pragma once

#include "app/views/hud/HudComponent.h"
#include "app/views/hud/events/HudBanner.h"

class LM_SwitchState;

/// The banner shown while the player walks by itself. It carries the flying shoes, which skip the walk.
class AutoPathBanner : public HudComponent {
protected:
    void onEnter() override;

private:
    void onPathFindingStateUpdate(const LM_SwitchState& state);
    void useFlyingShoes();
    void offerUnlimitedShoes();

    HudBanner autoPathFindAnimationNode_{"csb/Animation/Effect_ZiDongZDXL_UI/Effect_ZiDongXunLu_UI.csb"};
    bool hasOpenFloatDlg_flyShoes_ = false;
};
