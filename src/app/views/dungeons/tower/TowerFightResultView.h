#pragma once

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// The end of a tower fight: with prizes, they are revealed one by one and the next level follows by itself
/// unless the player collects and leaves; without, the player leaves.
class TowerFightResultView : public ResultDialog {
public:
    explicit TowerFightResultView(Json rewardData);

    /// Opens on a prize reply that ends a fight: code 0 with its prizes, code 1 without.
    static void onRecv_prize(const Json& reply);

private:
    void onShow() override;
    void onFinish() override;
    void revealGains();
    /// Collects what was won and leaves the tower's instance.
    static void leave();

    std::vector<Prize> rewards_;
};
