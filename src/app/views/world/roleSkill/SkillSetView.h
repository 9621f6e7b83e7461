#pragma once

#include <vector>

#include "app/views/stage/View.h"

class ScrollView;
class SkillInfo;

/// The page on which the player drags learnt skills onto the wheel's slots, and takes them off. The slots are
/// saved when it goes.
class SkillSetView : public View {
protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Cell {
        Ref<SkillInfo> skill;
        Ref<Node> icon;
    };

    Node& slot(int number) const;
    void drawSlot(int number);
    void listSkills();
    void showRemoveButtons();
    void doAction_removeSkill(int number);
    void doAction_addSkill(const SkillInfo& skill, int number);

    bool beginDrag(const Touch& touch);
    void drop(const Touch& touch);
    void endDrag();

    Ref<ScrollView> scroll_;
    std::vector<Cell> ownMagicInfo_;
    Ref<SkillInfo> dragged_;
};
