#pragma once

#include <vector>

#include "app/views/stage/Window.h"

class SkillDetail;
class SkillRow;
class Widget_CommonTabViewBackground;

/// The skill panel: every skill of the career with the chosen one's detail, and on a second tab the wheel's
/// slots.
class SkillInfoView : public Window {
public:
    SkillInfoView() : Window({.guides = {"guide_skill"}}) {}

    /// Whether any learnt skill can be raised now.
    static bool showRedPoint();

protected:
    void onOpen() override;

private:
    void showTab(int index);
    void loadLeftSkillList();
    void createSingleSKillItem(int magicID, int openLv);
    void onClick_listItem(size_t position);
    void refresh();

    Ref<Widget_CommonTabViewBackground> frame_;
    Ref<Node> skillPage_;
    Ref<Node> setView_;
    Ref<SkillDetail> detail_;
    std::vector<Ref<SkillRow>> rows_;
};
