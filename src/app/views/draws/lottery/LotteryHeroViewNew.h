#pragma once

#include <optional>
#include <set>

#include "app/views/draws/lottery/LotteryPools.h"
#include "app/views/stage/Window.h"

class HeroSkillTable;
class SM_IntValueChanged;

/// The hero recruit: three pools (gold, bound ingots and recruit tokens), each with one and ten draws, free
/// draws on a countdown and a daily limit; the bound-ingot pool counts down to a sure hero and the token pool
/// to a sure legendary one; the recruit's progress fills a bar of boxes. The server decides every cost and
/// result; the screen shows them, and then walks through what a draw gave, presenting the heroes that are new
/// or precious (`LotteryHeroViewReveal.cpp`).
class LotteryHeroViewNew : public Window {
public:
    explicit LotteryHeroViewNew(std::optional<int> frameID);

    static constexpr const char* kAutoBuyKey = "auto_buy_zhaoxianling";

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct PoolKinds;

    // The pools.
    void updateView();
    void updateCostText(int pool, int64_t have);
    void updateCountdown(int pool);
    void updateButtons(int pool);
    void updateRedLines();
    void updatePhaseBoxes();
    void onBoxClicked(int index);
    void refreshMyResInfo();
    void intValueChanged(const SM_IntValueChanged& message);
    void onLotteryBtnEvent(int btnType);
    void sendDraw(int drawType, bool ten);
    void setAutoBuy();
    void setMyHeroTab();
    /// Against the heroes owned before the result on show arrived.
    bool checkIsNewHero(int heroID) const { return !ownedBefore_.contains(heroID); }
    /// The half-second after a draw request in which no other is sent.
    void startTimer();

    // What a draw gave.
    void showLotteryReward(const Json& result, bool ten);
    void showAgainCost(const Json& result, bool ten);
    void createItemIcon(const Json& entry, Node& parent, bool ten);
    void createFullHeroCard();
    void checkNextReward();
    void onBtnOkEvent(Node& node, int heroID);
    void showGetSpecialHero(int heroID);
    void showShortCard(int heroID, int quality);
    void onContinue();
    void closeResult();
    Node* resultPanel() const;
    Node* iconNode() const;

    std::optional<int> nFrameID_;
    Json baseInfo_;
    Json changeInfo_;
    bool isAutoBuy_ = false;
    bool isLotteryHero_ = false;
    Handle busyReset_;
    int curType_ = One_Gold;
    std::set<int> myHeroTab_;
    Ref<Node> boxTemplate_;

    // The walk through a result, which belongs to the result panel on show.
    Json drawItemTb_;
    size_t rewardIdx_ = 0;
    bool ten_ = false;
    bool waiting_ = false;
    int continuedrawtip_ = 0;
    /// The heroes owned before the result arrived, against which all of it is judged.
    std::set<int> ownedBefore_;
    Ref<HeroSkillTable> configHeroSkill_;
};
