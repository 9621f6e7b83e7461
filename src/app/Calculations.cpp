/*
 * Interpolates a value into a percentage between marks, either on a given list or on one built
 * from bar thresholds, and shuffles the numbers 1 to n. The threshold version only prepares points
 * and leaves the arithmetic to the first function.
 */
#include "app/Calculations.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Random.h"

double clampPercentageFromStagePointPercentages(double value, const std::vector<StagePoint>& points) {
    if (points.size() < 2) return 0;
    if (value <= points.front().value) return points.front().percent;
    if (value >= points.back().value) return points.back().percent;
    for (size_t i = 1; i < points.size(); ++i) {
        const StagePoint &from = points[i - 1], &to = points[i];
        if (to.value < value) continue;
        // The first mark not below the value ends the segment, so `from` lies strictly below it
        // and the divisor is positive even when neighbouring marks are equal.
        return std::lerp(from.percent, to.percent, (value - from.value) / (to.value - from.value));
    }
    return 0;
}

double clampPercentageFormRange(double value, const std::vector<double>& thresholds, double offset) {
    if (thresholds.size() < 2 || thresholds.back() <= 0) return 0;
    const size_t inner = thresholds.size() - 2;
    std::vector<StagePoint> points{{thresholds.front(), 0}};
    for (size_t i = 0; i < inner; ++i) {
        // Thresholds 0, 10, 20, 40 with offset 0.5 have two inner marks, at 25 and 75 percent.
        points.push_back(
            {thresholds[i + 1], 100 * (offset + static_cast<double>(i)) / static_cast<double>(inner)});
    }
    points.push_back({thresholds.back(), 100});
    return clampPercentageFromStagePointPercentages(value, points);
}

std::vector<int> shuaffleTable(int count) {
    std::vector<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 1);
    // Each place swaps with itself or a later one, so earlier picks stay settled; counts below 2
    // skip the loop.
    for (int i = 0; i + 1 < count; ++i)
        std::swap(order[i], order[Random::getInstance().between(i, count - 1)]);
    return order;
}
