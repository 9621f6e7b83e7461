/*
 * Holds the last reply of each kind for the draw screens and hands it out through getters that
 * only read. The private fields are written by the handlers that `onCreate` registers, so a getter
 * called before the matching reply gives a `Json` that holds nothing yet. Callers have to allow
 * for that.
 */
#pragma once

#include "app/models/CacheFamily.h"

/// The hero recruit draw and the divine-gear treasure, with its turntable and draw-count rewards.
class DrawCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getLotteryHeroBaseInfo() const { return lotteryHeroBaseInfo_; }
    Json getShenzhuangbaozangConfigInfo() const { return shenzhuangbaozangConfigInfo_; }
    Json getShenzhuangbaozangChangeInfo() const { return shenzhuangbaozangChangeInfo_; }
    Json getShenzhuangbaozangLotteryHistoryInfo() const { return shenzhuangbaozangLotteryHistoryInfo_; }
    Json getShenzhuangbaozangScoreShopConfigInfo() const { return shenzhuangbaozangScoreShopConfigInfo_; }
    Json getShenzhuangbaozangScoreExchangeHistoryInfo() const {
        return shenzhuangbaozangScoreExchangeHistoryInfo_;
    }
    Json getShenzhuangTurntableConfigInfo() const { return shenzhuangTurntableConfigInfo_; }
    Json getShenzhuangTurntableChgInfo() const { return shenzhuangTurntableChgInfo_; }
    Json getShenzhuangTurntableDrawHistory() const { return shenzhuangTurntableDrawHistory_; }
    Json getShenzhuangTimesRewardBase() const { return shenzhuangTimesRewardBase_; }
    // Two replies write this field, the change information and the answer to a claim, so it shows
    // the state after whichever came last.
    Json getShenzhuangTimesRewardChgInfo() const { return shenzhuangTimesRewardChgInfo_; }

    /// 1 lights the red dot: of the turntable, and of the draw-count rewards.
    int getLuckDrawFlag() const { return luckDrawRedPointInfo_; }
    int getLuckDrawRewardFlag() const { return luckDrawRewardRedPointInfo_; }

private:
    void onCreate() override;
    // Both flags start at 0, which keeps the red dots dark until the server reports on them.
    int luckDrawRedPointInfo_ = 0;
    int luckDrawRewardRedPointInfo_ = 0;
    Json lotteryHeroBaseInfo_;
    Json shenzhuangbaozangConfigInfo_;
    Json shenzhuangbaozangChangeInfo_;
    Json shenzhuangbaozangLotteryHistoryInfo_;
    Json shenzhuangbaozangScoreShopConfigInfo_;
    Json shenzhuangbaozangScoreExchangeHistoryInfo_;
    Json shenzhuangTurntableConfigInfo_;
    Json shenzhuangTurntableChgInfo_;
    Json shenzhuangTurntableDrawHistory_;
    Json shenzhuangTimesRewardBase_;
    Json shenzhuangTimesRewardChgInfo_;
};
