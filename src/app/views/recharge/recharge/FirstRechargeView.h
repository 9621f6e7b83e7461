#pragma once

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The first recharge's three days of rewards: the chosen day's rewards and its one control, to recharge, to
/// claim, claimed, or not yet. It closes once every day is claimed. Add it with
/// `UIRootView::addFirstRechargeView`.
class FirstRechargeView : public Window {
public:
    static constexpr int kDays = 3;
    static constexpr float kCellSide = 85, kCellGap = 4;

    void applyDayStates(const Json& states);
    void chooseDay(int day);
    void firstRechargeInfo();
    int curShowDay() const { return curShowDay_; }

protected:
    void onOpen() override;

private:
    void onIntValueChanged(const SM_IntValueChanged& change) const;
    int stateOf(int day) const;

    int curShowDay_ = 1;
    Json states_;
};
