#pragma once

#include <string>
#include <vector>

#include "app/views/common/items/AbilityRows.h"
#include "protocol/PlayerEnums.h"

/// The ids that a soul's percentage bonuses take in its ability lists, apart from every real ability.
inline constexpr AllTAbility LvDMSCPercentID{101};
inline constexpr AllTAbility LvACPercentID{102};
inline constexpr AllTAbility LvMACPercentID{103};
inline constexpr AllTAbility LvMaxHPPercentID{104};

namespace PowerSoulAbilities {

/// How a list is written: the window gives crit rates as percents; the advance popup gives them raw, and
/// writes a range's title without blanks.
enum class Style { Window, Popup };

/// A soul's, or an artifact's, current or next abilities, the soul's bonuses among them. A current list
/// that is empty lists the next one's abilities at 0, so that what the next level brings is named.
AbilityValues current(const Json& record);
AbilityValues next(const Json& record);

/// The lines of a list for the player's career, in the fixed order of the soul tables.
std::vector<AbilityLine> lines(const AbilityValues& values, Job job, Style style);

/// The soul names, by soul id from 1; "" for another.
std::string_view soulName(int soulID);

}  // namespace PowerSoulAbilities
