#pragma once

#include <vector>

#include "app/views/common/items/AbilityRows.h"

/// The rows of a rune's abilities, which the rune tab and the rune book share.
namespace RuneAbilities {

/// Beside the next level, each column with its own values. `next` absent stands for `current`.
std::vector<AbilityLine> twoColumns(const Json& current, const Json& next);
/// One column: a range without its maximum shows its minimum alone.
std::vector<AbilityLine> oneColumn(const Json& abilities);

}  // namespace RuneAbilities
