#pragma once

#include <deque>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/stage/View.h"

/// The treasure hunt tab: twelve prizes round a centre piece, the score, the tokens and the hunt's time left;
/// one and ten draws for tokens, the missing ones bought with ingots while auto-buy is on; each drawn piece
/// shown as an item-gain tip, and the finds of other players.
class ShenzhuangHunt : public View {
public:
    static constexpr const char* kAutoBuyKey = "shenzhuang_autoBuyCBT";
    static constexpr int kPoolSlots = 12;

    /// Whether the draw storage has room for `draws` pieces; tells the player when it has not.
    static bool hasRoomFor(int draws);

    void updateLotteryButton();

protected:
    void onEnter() override;

private:
    void updateConfigInfo(const Json& config);
    void updateChangeInfo(const Json& state);
    void showLotteryResult(const Json& result);
    void showCounters();
    void startLottery(int draws);
    void setAutoBuy(bool autoBuy);
    void showNextResult();

    Ref<WheelRing> pool_;
    bool autoBuy_ = true;
    bool hintWritten_ = false;
    std::deque<Prize> results_;
};
