#pragma once

#include <optional>

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

class PrizeStrip;

/// The daily recharge rebate: a strip of tiers by their amount, the chosen tier's rewards with its claim or
/// mark, how much more the next tier needs, and the time left by whole minutes.
class RechargeRebateGiftView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showTiers();
    /// As after a server change: chooses the tiers again and redraws.
    void redraw(bool scroll);
    void onTier(int idx);
    void showTier();
    void scrollToCurrent();
    Json flagOf(const Json& idx) const;

    std::optional<int64_t> curIdx_;
    std::optional<int64_t> minIdx_;
    Ref<Node> tabTemplate_;
    Weak<PrizeStrip> strip_;
};
