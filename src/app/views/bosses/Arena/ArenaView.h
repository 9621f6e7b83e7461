#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "base/Json.h"

class SM_IntValueChanged;

/// One of the four opponents that the server offers.
struct ArenaOpponent {
    static std::vector<ArenaOpponent> listFrom(const Json& players);

    std::string name;
    std::string score;
    int rank = 0;
    /// Of "ui_common_role_%d.png".
    int avatar = 0;
};

/// The arena's ranking page: the player's combat score, place, challenges left (with buying more) and daily
/// prize; four opponents to challenge; and the change of opponents after the server's cool-down.
class ArenaView : public View {
public:
    static constexpr int kOpponents = 4;

    explicit ArenaView(int frameID = 1, bool isGuide = false) : frameID_(frameID), isGuide_(isGuide) {}

    /// The daily prize column: a line for each prize, or "无" for none.
    static Ref<Node> createSingleRewardInfoNode(const Json& prizes);

    const Json& arenaInfo() const { return arenaInfoTable_; }

protected:
    void onEnter() override;

private:
    void updateArenaInfoDisplay(const Json& info);
    void updateChallengeTimes(const Json& counters);
    void showLeftTimes();
    void updateRefreshCDTime();
    void showRefreshable();
    void onIntValueChanged(const SM_IntValueChanged& change);
    void changeOpponents();
    void challenge(int slot);
    void openBuyDialog();

    int frameID_;
    bool isGuide_;
    Json arenaInfoTable_;
    std::vector<ArenaOpponent> opponents_;
    int refreshCD_ = 0;
    Handle countdown_;
};
