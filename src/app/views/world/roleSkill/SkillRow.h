#pragma once

#include "engine/scene/Node.h"

class SkillInfo;

/// One skill of the skill panel's list, learnt or not.
class SkillRow : public Node {
public:
    /// `openLv` is how many acupoints a meridian skill takes; 0 for a normal skill.
    SkillRow(Ref<SkillInfo> skill, int openLv);

    const Ref<SkillInfo>& skill() const { return skill_; }
    void setSelected(bool selected) { find("seled").setVisible(selected); }
    void refresh();

private:
    void showNotLearnt();
    void showAutoLabel();

    Ref<SkillInfo> skill_;
    int openLv_;
};
