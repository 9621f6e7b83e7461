#pragma once

#include <optional>

#include "base/Json.h"

/// Where a running total of ingots stands on a group buy's discount tiers, which the server lists in rising
/// order of `minYB`.
struct GroupBuyPlace {
    /// The position of the tier that holds, from 0.
    int tier = 0;
    /// The progress from that tier's threshold to the next one's; 100 at the last tier.
    double percent = 0;
    bool last = false;

    /// Null with under two tiers or thresholds that do not rise, which leave no bar to draw. A total below
    /// the first threshold stands at the first tier, at 0 %.
    static std::optional<GroupBuyPlace> of(const Json& tiers, double total);

    /// Of the cursor over a bar whose marks stand `segment` apart; it stops at the last mark.
    float cursorX(float segment) const;
    /// Of the bar that starts at the tier of that position.
    double segmentPercent(int position) const;
};
