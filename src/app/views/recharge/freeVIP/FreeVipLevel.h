#pragma once

#include "base/Json.h"

class Node;

/// What the free VIP ladder and its level-up popup both show of a level, under `root`: the featured item in
/// "node_item" with its name in "lab_itemName" (both hidden without one), and the privileges, markup in the
/// scroll "list_text" at `fontSize`, from the top.
void showFreeVipLevel(Node& root, const Json& level, float fontSize);
