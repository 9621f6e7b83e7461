#pragma once

#include "app/views/hud/HudComponent.h"
#include "app/views/hud/events/HudBanner.h"

class LM_ObjBriefInfo;
class LM_SwitchState;

/// The HUD's small answers to what happens in the world: the fight banner, the target frame, another player's
/// equipment and the progress bar of a protected treasure.
class WorldEventViews : public HudComponent {
protected:
    void onEnter() override;

private:
    void onAutoFightingStateUpdate(const LM_SwitchState& state);
    void onManualFightingStateUpdate(const LM_SwitchState& state);
    void onShowObjBriefInfo(const LM_ObjBriefInfo& info);
    void onHideObjBriefInfo();
    void doAction_topUI_loadingBar(const Json& progress);

    /// One banner serves both kinds of fighting, and either's end removes it.
    HudBanner autoFightAnimationNode_{"csb/Animation/Effect_ZiDongZDXL_UI/Effect_ZiDongZhanDou_UI.csb"};
    Weak<Node> targetFrame_;
};
