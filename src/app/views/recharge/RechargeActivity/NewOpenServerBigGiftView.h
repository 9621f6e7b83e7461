#pragma once

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"

/// The great prize of a total recharge: the rules, up to six prizes in a grid, the total against its need as
/// a bar, the time left by whole minutes, and one button that claims.
class NewOpenServerBigGiftView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showBase();
    void showChange();
};
