#pragma once

#include "app/views/hud/HudComponent.h"

/// Hands the task panel and the reward tip what the server pushes for them.
class PanelPushes : public HudComponent {
protected:
    void onEnter() override;

private:
    void showRewardTip(const Json& info);
    void showServerText(const Json& info);
    void showDefenceFight(const Json& fight);
};
