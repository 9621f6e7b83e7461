#pragma once

#include "base/Json.h"

class Node;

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
/// Fills the slots of the layout "roleInfo/wing/RankCost" below `screen`.
void showCost(const Node& screen, const Json& rank);
/// One of those slots: the amount follows `sign`, and is red when the player holds less.
void showCostSlot(const Node& slot, int itemID, int64_t needed, std::string_view sign);

/// Replaces the children of `slot` by a wing's picture, fitted into it. An unknown picture leaves it empty.
void showPicture(Node& slot, int icon, int digits = 1);
void requestRankUp();

}  // namespace WingRanks
