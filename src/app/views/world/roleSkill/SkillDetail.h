#pragma once

#include "app/views/stage/View.h"

class SkillInfo;
class SM_AckAddSkillExp;
class Widget_Switch;
struct LearntSkill;

/// The chosen skill at its level and the next, with the buttons that raise it.
class SkillDetail : public View {
public:
    /// `autoUseChanged` follows each flip of the auto-use switch.
    explicit SkillDetail(Callback<> autoUseChanged) : autoUseChanged_(std::move(autoUseChanged)) {}

    void showWhichSkillInfo(Ref<SkillInfo> skill);
    void refresh();

protected:
    void onEnter() override;

private:
    void showLevels(int current, int next);
    void showRaising(const LearntSkill& learnt);
    void showCost(const LearntSkill& learnt);
    void upgrade();
    void sendMsgToServer(int64_t count) const;
    void addSkillExp(const SM_AckAddSkillExp& answer);

    Callback<> autoUseChanged_;
    Ref<SkillInfo> skill_;
    Ref<Widget_Switch> autoSwitch_;
};
