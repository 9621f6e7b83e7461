/*
 * Turns a running total into a tier and a percentage, from which the cursor and the bar segments
 * are placed.
 */
#include "app/views/events/limitActivity/GroupBuyTiers.h"

#include <algorithm>

std::optional<GroupBuyPlace> GroupBuyPlace::of(const Json& tiers, double total) {
    const int count = static_cast<int>(tiers.size());
    if (count < 2) return std::nullopt;
    for (int i = 1; i < count; ++i) {
        if (tiers[i]["minYB"].asReal() <= tiers[i - 1]["minYB"].asReal()) return std::nullopt;
    }
    // With thresholds 100, 300 and 700, a total of 400 falls between the last two: tier 1, at (400
    // - 300) / (700 - 300) = 25 %. The rising check above keeps the divisor over zero.
    for (int i = 0; i + 1 < count; ++i) {
        const double from = tiers[i]["minYB"].asReal(), to = tiers[i + 1]["minYB"].asReal();
        if (total < to) return GroupBuyPlace{i, std::max(total - from, 0.0) / (to - from) * 100, false};
    }
    return GroupBuyPlace{count - 1, 100, true};
}

float GroupBuyPlace::cursorX(float segment) const {
    // Tier 1 at 25 % with marks 200 apart gives 1.25 * 200 - 5 = 245. The last tier adds no
    // percentage, or its 100 would carry the cursor one segment too far.
    const double along = tier + (last ? 0 : percent / 100);
    return static_cast<float>(along) * segment - 5;
}

double GroupBuyPlace::segmentPercent(int position) const {
    if (position < tier) return 100;
    return position == tier ? percent : 0;
}
