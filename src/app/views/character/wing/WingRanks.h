#pragma once

#include <array>

#include "app/views/common/items/CostLabel.h"
#include "base/Json.h"

/// The wing's ranks as the tab and the preview show them. A rank is an entry of `RankInfo`.
namespace WingRanks {

/// The wing configuration; absent until the server has sent it.
Json config();
/// Absent when the configuration has no such rank.
Json find(int64_t rankLv);
/// False also for a rank that names no cost.
bool isAffordable(const Json& rank);

/// Fills "lab_wingName" and "panel_wing" below `screen`.
void showLook(const Node& screen, const Json& rank);
using Costs = std::array<Ref<CostLabel>, 2>;
/// Fills the row "costs" below `screen` with two labels, whose amounts follow `sign`.
Costs addCosts(const Node& screen, std::string_view sign);
/// The first two items that a rank needs. An absent rank, or one that needs fewer, empties the labels left
/// over.
void showCost(const Costs& costs, const Json& rank);

/// Replaces the children of `slot` by a wing's picture, fitted into it. An unknown picture leaves it empty.
void showPicture(Node& slot, int icon, int digits = 1);
void requestRankUp();

}  // namespace WingRanks
