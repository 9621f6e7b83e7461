#pragma once

#include "app/views/stage/View.h"

/// The HUD's fighting controls: the skill wheel, the attack, auto-fight, target and combo buttons, and the
/// items for quick use.
class SkillLayer : public View {
public:
    /// Puts the tutorial's tap hint on the attack button.
    void showAttackTips();
    /// Slides the wheel and the quick-use items away, or back.
    void showSkillShortCut(bool hide);

protected:
    void onEnter() override;

private:
    void setUpAutoFight();
    void showAutoFight(bool on);
    void setUpQuickUse();
    void showMoreItems(bool shown);
};
