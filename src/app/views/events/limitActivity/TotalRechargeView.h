#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// Rewards for the number of days on which the player recharges, or for having recharged today, each with
/// its progress and its claim.
class TotalRechargeView : public View {
public:
    /// The recharge days that the entry needs; 0 for none.
    int getCountBuyIdx(const Json& idx) const;
    /// Absent for none.
    Json getCheckDayAnyRecharge(const Json& idx) const;

protected:
    void onEnter() override;

private:
    void showBaseInfo(const Json& base);
    void updateInfo(const Json& change);
    Json entryOf(const Json& idx) const;

    Json baseInfo_;
};
