#pragma once

#include <map>

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

#include "app/views/common/items/ClaimRow.h"
class PrizeStrip;

/// The ladder of the days paid on: the rules, a strip of featured prizes, the time left by seconds, and a
/// row for each step, kept for the page's life, that goes to the recharge, claims or shows the claimed mark.
class ContinueRechargeGiftView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void onBase();
    void showChange(const Json& change);
    Ref<ClaimRow> rowOf(const Json& step);

    std::map<int64_t, Ref<ClaimRow>> rows_;
    Weak<PrizeStrip> strip_;
};
