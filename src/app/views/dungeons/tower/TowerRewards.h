#pragma once

#include "base/Json.h"

class Node;

/// The icon of a tower reward entry {id, num, strengthlv} in its cell, 10 points above the middle; a tap
/// shows the item beside the worn piece. False, and nothing added, for an item without static data.
bool addTowerRewardIcon(Node& cell, const Json& entry);
