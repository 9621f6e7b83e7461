#pragma once

#include "app/views/recharge/RechargeActivity/RaceRows.h"
#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

class TabButton;

/// The growth races under one strip of tabs: the chosen race's rules, time left by seconds and threshold
/// rows. A race whose replies have not come cannot be chosen, and a closed one says why.
class GrowGiftView : public RechargeActivityPage {
public:
    GrowGiftView();

    void setViewFocus() override;
    int getCurrentTab() const { return current_; }

protected:
    void onEnter() override;

private:
    void onTab(int index);
    void makeCurrent(int index);
    void onChange(int index, const Json& change);

    int current_ = 0;
    RaceRows rows_;
    std::vector<Weak<TabButton>> tabs_;
};
