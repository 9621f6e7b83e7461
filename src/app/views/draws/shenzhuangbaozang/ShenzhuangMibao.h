#pragma once

#include <optional>

#include "app/views/common/frames/TabPage.h"
#include "app/views/stage/View.h"

class DrawCountRewards;
class WheelRing;

/// The secret treasure tab: the turns that hunting earns turn a dial of eight prizes to the slot that the
/// server chose, show the prize there and then claim it; a won slot is marked. Below, the rewards for counts
/// of draws, and the finds of other players.
class ShenzhuangMibao : public View, public TabPage {
public:
    static constexpr const char* kSkipKey = "turnTable_skipAni";

    /// `goHunt` turns the screen to the hunt.
    explicit ShenzhuangMibao(Callback<> goHunt) : goHunt_(std::move(goHunt)) {}

    /// Claims the slot of the turn just shown.
    static void doAction_endTurn();

    void setViewFocus(bool focused) override;
    bool isTurning() const { return status_ != 0; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void refreshMibaoTurnList();
    void refreshMibaoPanel();
    void refresh_reward();
    void onMibaoChgInfo(const Json& change);
    void onTurnClicked();
    void postMsg_startTurn();
    void onUpdate_gain();
    void claim();
    void onRefresh_endTurn();

    Callback<> goHunt_;
    Json config_;
    Json change_;
    std::optional<int> nextidx_;
    int turnTarget_ = 0;
    /// The entries of the last slots drawn, or of the prize list of the last turn.
    int slots_ = 8;
    int status_ = 0;
    /// Whether the turn in progress has sent its claim: closing claims only a turn that has not.
    bool claimed_ = false;
    bool skipAni_ = false;
    Ref<WheelRing> ring_;
    Ref<DrawCountRewards> rewards_;
};
