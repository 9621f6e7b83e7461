#pragma once

#include <map>
#include <optional>

#include "app/views/stage/View.h"

/// The recharge tab's page: two once-only special offers in a band over a grid of products, each bought with
/// real money, and the player's way to the next VIP level.
class RechargeViewNew : public View {
public:
    static constexpr int kTopVipLevel = 15;
    static constexpr float kCellWidth = 430, kCellHeight = 102;
    /// A clicked special offer waits this long for the server's word before it may be clicked again.
    static constexpr double kSpecialLockSeconds = 30;

    void rechargeInfoView(const Json& products);
    void rechargeChangeInfo(const Json& state);
    /// `position` is 1 or 2.
    void onClickRecharge(int position);
    void updateVipInfo();

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct GridCell {
        Weak<Node> cell;
        Json record;
    };

    void clickGridProduct(int position) const;
    void buy(const Json& record) const;
    void freeSpecialLocks();

    Json specialRechargeBaseInfo_ = Json::array();
    Json specialRechargeChangeInfo_ = Json::array();
    /// Absent until a purchase state has been drawn.
    std::optional<std::map<int, Json>> flagTb_;
    std::map<int, GridCell> grid_;
    bool canBuySpecial_[2] = {false, false};
    Handle onceSchedule_;
    Json state_;
    float gridHeight_ = 0;
};
