#pragma once

#include "app/views/common/frames/TabPage.h"
#include "app/views/stage/View.h"

/// A page of the recharge-activity frame: it redraws what the player model holds and asks for what it shows
/// each time that its tab is chosen, and again at each list that the frame receives while it is chosen.
class RechargeActivityPage : public View, public TabPage {
public:
    void setViewFocus(bool focused) final {
        if (focused) setViewFocus();
    }
    virtual void setViewFocus() = 0;
};
