#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// A timed ranking of money, told which: 1 the recharge ranking, 2 the consumption ranking. It shows the
/// event's time and rules, the reward tiers, the five leading players, the least amount to be ranked and
/// the player's place, and a way to the recharge window on both; it draws only replies of its own kind.
class ImperialRankPage : public View {
public:
    static constexpr int kTiers = 5;
    static constexpr int kNames = 5;
    static constexpr int kDefaultMinimum = 10000;

    /// `showTips` shows each tier's caption from the server in place of the layout's.
    explicit ImperialRankPage(int kind, bool showTips = false)
        : kind_(kind == 2 ? 2 : 1), showTips_(showTips) {}

    /// Replaces what `area` shows by the markup, wrapped to its width from its upper left corner.
    static void showRichIn(Node& area, const std::string& markup);

    int kind() const { return kind_; }
    /// Asks for the configuration and the ranking.
    void setViewFocus();
    void initMidView(const Json& config);
    void initRightView(const Json& ranking);

protected:
    void onEnter() override;

private:
    int kind_;
    bool showTips_;
    Json config_;
    Json ranking_;
};
