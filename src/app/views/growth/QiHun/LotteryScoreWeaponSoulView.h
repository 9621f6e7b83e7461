#pragma once

#include <vector>

#include "app/views/stage/Window.h"

class Label;

/// The weapon-soul score shop: the server's offers grouped by soul, six at most to a group, each bought for
/// score through a count dialog; a shortage offers to go to the lottery.
class LotteryScoreWeaponSoulView : public Window {
public:
    static constexpr int kOffersPerGroup = 6;

protected:
    void onOpen() override;

private:
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void onRecv_shopInfo(const Json& groups);
    void refresh_score();
    void onClick_excharge(const Json& exchargeInfo);

    Ref<Node> cacheItem_mainSoul_;
    Ref<Node> cacheItem_subSoul_;
    /// Each with the score that it asks.
    std::vector<std::pair<Weak<Label>, int64_t>> cacheExchargeLab_;
};
