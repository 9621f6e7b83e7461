#pragma once

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

/// The ladder of the total recharge: its rules and time, the amount paid so far, and a row for each step
/// that goes to the recharge, claims or shows the claimed mark.
class NewTotalRechargeView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showTexts();
    void showChange(const Json& change);

    bool textsShown_ = false;
};
