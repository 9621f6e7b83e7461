#pragma once

#include <span>
#include <vector>

#include "app/views/common/items/AbilityRows.h"

/// The rows of a rune's abilities, which the rune tab and the rune book share.
namespace RuneAbilities {

/// Life and the five ranges, which lead the rune's rows; pet equipment shows these alone.
std::span<const AbilityRow> mainRows();
/// The rows up to holy attack, without those against monsters and of critical damage; the artifacts show
/// these.
std::span<const AbilityRow> commonRows();

/// Beside the next level, each column with its own values. `next` absent stands for `current`.
std::vector<AbilityLine> twoColumns(const Json& current, const Json& next);
/// One column: a range without its maximum shows its minimum alone.
std::vector<AbilityLine> oneColumn(const Json& abilities);

}  // namespace RuneAbilities
