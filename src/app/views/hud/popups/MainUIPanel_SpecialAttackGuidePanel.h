#pragma once

#include "app/views/stage/View.h"

/// Explains the special attack. The first tap removes it, and also reaches what lies behind.
class MainUIPanel_SpecialAttackGuidePanel : public View {
protected:
    void onEnter() override {
        Node& rootPanel = addLayout("csb/mainUIView/MainUITips_Attack.csb").find("rootPanel");
        rootPanel.onClick(guarded(&View::close));
        rootPanel.setSwallowTouches(false);
    }
};
