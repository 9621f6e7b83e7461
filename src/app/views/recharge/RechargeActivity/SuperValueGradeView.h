#pragma once

#include <map>

#include "app/views/common/items/ClaimRow.h"
#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

class CountStepper;

/// The super-value advance: one item sold for ingots in a chosen count within a daily limit, and the
/// thresholds of the player's progress, each claimed or gone to; the rules and the time left by seconds.
class SuperValueGradeView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showChange(const Json& change);
    void showDetail();
    /// What is left to buy today; 0 while nothing is on sale.
    int64_t left() const;
    void step(int by);
    void onCount(int count);

    Json objChgData;
    std::map<int64_t, Ref<ClaimRow>> cells_;
    Weak<CountStepper> count_;
};
