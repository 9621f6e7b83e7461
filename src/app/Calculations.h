#pragma once

#include <vector>

/// A mark on a progress bar: how full the bar is at a value.
struct StagePoint {
    double value;
    double percent;
};

/// Interpolates between points in ascending order, and stays within them. Fewer than two give 0.
double clampPercentageFromStagePointPercentages(double value, const std::vector<StagePoint>& points);

/// The percentage of a bar that runs from the first of the ascending thresholds to the last, and gives each
/// of those between an equal share. `offset` says where in its share a threshold lies: 0.5 is the middle.
double clampPercentageFormRange(double value, const std::vector<double>& thresholds, double offset);

/// The numbers from 1 to `count` in a random order.
std::vector<int> shuaffleTable(int count);
