#pragma once

#include <optional>

#include "app/views/stage/Window.h"

class CostLabel;

/// The noble rank: this rank and the next with their bonuses, the player's doll at both, and the promotion
/// by single steps or by a one-key run that goes on from each step's animation until a chosen rank.
class lianHunView : public Window {
public:
    lianHunView();

    /// A run goes on by itself.
    bool isRunning() const { return isYIJIANSHENGGUAN_; }

protected:
    void onOpen() override;

private:
    void onRecv_JsonMsg(FuncID function, const Json& reply);
    void showRankingInfoView(const Json& info);
    /// Stands a step's result over the figures.
    void placeResult(Node& banner) const;
    void onStepReply(const Json& reply);
    void continueRun();
    void endRun();
    /// 0 when affordable or unknown, 1 short of gold, 2 short of merit crystals.
    int returnLessItem() const;
    static void showShortage(int lack);
    void promote();
    void startRun();
    void stopRun();
    void refreshBtnUi();
    void showSetStopView();
    void setStopLabel(int rank);
    void setAttribute(Node& area, const Json& abilities, int ratio) const;
    void showNotice(const Json& info);
    void setOpenerTouchable(bool touchable);

    int rankingLv_ = 0;
    int curStarNum_ = 0;
    int maxOfficalLv_ = 15;
    int maxStarNum_ = 5;
    int systemCurRankingLv_ = 0;
    int curOfficalLv_ = 0;
    bool isYIJIANSHENGGUAN_ = false;
    std::optional<int64_t> needGoldNum_;
    std::optional<int64_t> needItemNum_;
    Weak<CostLabel> goldCost_;
    Weak<CostLabel> crystalCost_;
};
