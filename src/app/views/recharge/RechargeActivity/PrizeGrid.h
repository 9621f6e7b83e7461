#pragma once

#include "base/Json.h"

class Node;

/// Replaces what `panel` shows by the prizes in three columns, two rows to the panel's height, from its top
/// left: each named cell at the top of its grid cell, a little down. An unknown prize leaves its cell empty,
/// and a seventh and later ones go on below the panel. Cells are named "prize_1" on.
void fillPrizeGrid(Node& panel, const Json& prizes);
