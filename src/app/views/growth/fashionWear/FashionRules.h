#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/views/common/items/AbilityRows.h"
#include "protocol/PlayerEnums.h"

/// What the fashion window and the HUD's dot decide from the fashion configuration, the shop and a wardrobe.
namespace FashionRules {

/// The configuration's rows by fashion; the first row of an id that is listed twice.
using FashionIndex = std::unordered_map<int, Json>;
FashionIndex fashionIndex();

/// The items of the shop's "热销" tab that are shown: configured, of exactly the player's sex, and not owned
/// while `onlyUnowned`; in the shop's order.
std::vector<Json> hotSaleItems(const Json& shopList, const FashionIndex& fashions, Sex sex, bool onlyUnowned,
                               const Json& wardrobe);
bool owns(const Json& wardrobe, int fashionID);

/// The summed abilities of a dress, hair and weapon fashion; each that is 0 falls back to the wardrobe's.
AbilityValues wornAbilities(int dress, int hair, int weapon, const Json& wardrobe);
/// The career's attack, the two defences and life: only rows whose abilities are all summed.
std::vector<AbilityLine> abilityRows(const AbilityValues& sum, Job job);

/// "06-25 20:00到期" in local time; "" for a fashion that never expires.
std::string expiryText(int64_t expireTime);

/// The HUD's dot: fashions owned, and no dress fashion worn.
bool redPoint();

}  // namespace FashionRules
