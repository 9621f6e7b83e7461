#pragma once

#include "app/views/stage/View.h"

/// Explains the special attack, pointing at the combo button. The first tap removes it, and also reaches what
/// lies behind.
class MainUIPanel_SpecialAttackGuidePanel : public View {
protected:
    void onEnter() override;
};
