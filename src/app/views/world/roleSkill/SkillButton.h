#pragma once

#include "engine/scene/Node.h"

/// The face of one slot of the wheel: the skill's icon, its switch ring and its cool-down.
class SkillButton : public Node {
public:
    SkillButton();

    /// 0 shows none.
    void createButtonIcon(int magicID);
    void SkillStatus(bool isOn);
    void PlayCDAction(double seconds, float fromPercent = 100);
    void clearSkillCDAction();
    void clear();
    void runActionWhenSetSkill();
};
