#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/ItemEnums.h"
#include "protocol/PlayerEnums.h"

/// The enchanting window's rules apart from any node: how an ability reads and in which colour, and how a
/// save changes the window's copy of the halo's abilities.
namespace HaloEnchantRules {

/// An entry of the copy, or the pending created ability (`minvalue` its lower partner's value).
struct Ability {
    AllTAbility id{};
    int64_t value = 0;
    int64_t minvalue = 0;

    static Ability of(const Json& record);
};

/// The lower bound that rides along with an upper one: `ABILITY_DC` for `ABILITY_MAXDC`; none for the rest.
std::optional<AllTAbility> getMaxToMin(AllTAbility upper);

/// "攻　　击：8 ~ 22", "生命加成：1.5%"; the increase of all three attacks reads by the career.
std::string abilityText(AllTAbility id, int64_t low, int64_t high, Job career);

/// The quality number of the first band of `allRandomABInfo` that holds the value; 1 without one.
int colourOf(const Json& allAbilityInfo, AllTAbility id, int64_t value);
/// Whether the value is the ability's highest.
bool isHighest(const Json& allAbilityInfo, AllTAbility id, int64_t value);

/// Saves `created` over the entry `target` (0: into an empty slot). A replaced upper bound's partner takes
/// the new one's, and goes when the new ability has none.
void save(std::vector<Ability>& copy, const Ability& created, AllTAbility target);

}  // namespace HaloEnchantRules
