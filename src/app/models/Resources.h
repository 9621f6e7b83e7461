#pragma once

#include <cstdint>

/// How much of a currency or an item the player holds; 0 outside the game. A negated gold or ingot identifier
/// counts the bound and the unbound kind together.
int64_t player_getResCount(int itemID);
