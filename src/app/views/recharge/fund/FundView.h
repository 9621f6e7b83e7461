#pragma once

#include <cstdint>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/PanelID.h"

enum class FundType;

/// One fund's ladder: per row of a threshold, a free reward for everyone who reaches it and paid rewards for
/// who bought the fund with real money. The fund window hands it the chosen fund's configuration and state.
class FundView : public View {
public:
    /// What a row's button does.
    enum class Action { None = 0, GoTo = 1, Claim = 2, Buy = 3 };
    static constexpr float kRowGap = 2;

    /// Lays the rows out anew, in their neutral look.
    void refreshViewByBaseInfo(const Json& fund);
    /// Does nothing before a configuration.
    void refreshViewByChangeInfo(const Json& state);
    void refreshViewByFundType(FundType type);
    /// Whether row `idx` (from 1) is marked claimed in a 64-bit mask whose bit 0 belongs to no row.
    static bool isClaimed(uint64_t mask, int idx);

protected:
    void onEnter() override;

private:
    struct Row {
        int idx = 0;
        int64_t checkvalue = 0;
        Weak<Node> cell;
        Action action = Action::None;
    };

    void onClick_doAction(int idx);
    void onClick_buyPower();
    void scrollToRow(const Row& row);
    Ref<Node> takeCell();

    Json fundBaseInfo_;
    std::vector<Row> rewardInfos_;
    std::vector<double> stagePointScores_;
    int64_t MaxScore_ = 1;
    Ref<Node> cellTemplate_;
    std::vector<Ref<Node>> pool_;
    struct {
        PanelID panelID;
        int frameID;
    } gotoPanelInfo_{};
};
