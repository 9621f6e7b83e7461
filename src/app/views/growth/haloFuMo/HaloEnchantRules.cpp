/*
 * Turns ability ids and values into text, colour and a highest mark, and applies a saved ability
 * to a list of entries. The functions keep no state: the caller passes in the server's ability
 * list and owns the vector that save changes in place. An upper bound and its lower partner are
 * two separate entries in that vector, paired through getMaxToMin.
 */
#include "app/views/growth/haloFuMo/HaloEnchantRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "base/Math.h"

namespace HaloEnchantRules {
namespace {

using enum AllTAbility;

bool isHundredths(AllTAbility id) {
    return id == ABILITY_AC_ADDRATE || id == ABILITY_MAC_ADDRATE || id == ABILITY_MAXHP_ADDRATE ||
           id == ABILITY_DMSC_ADDRATE;
}

// Rates come in hundredths of a percent: 250 reads "2.5%", while any other ability prints the
// plain integer.
std::string number(AllTAbility id, int64_t value) {
    if (!isHundredths(id)) return std::to_string(value);
    return fmt::format("{}%", static_cast<double>(value) / 100);
}

std::string label(AllTAbility id, Job career) {
    if (id == ABILITY_DMSC_ADDRATE) {
        switch (career) {
            case Job::JOB_WARRIOR: return "攻击加成：";
            case Job::JOB_WIZARD: return "魔法加成：";
            case Job::JOB_TAOIST: return "道术加成：";
            default: break;
        }
    }
    // A text from HaloAbility is used as it stands; only the fallback name gets a colon added.
    const std::string halo = HaloAbility(id);
    return halo.empty() ? std::string(AllTAbilityName(id)) + "：" : halo;
}

Json infoOf(const Json& allAbilityInfo, AllTAbility id) {
    return allAbilityInfo.findBy("id", toInt(id));
}

}  // namespace

Ability Ability::of(const Json& record) {
    return {static_cast<AllTAbility>(record["id"].asInt()), record["value"].asInt64(),
            record["minvalue"].asInt64()};
}

std::optional<AllTAbility> getMaxToMin(AllTAbility upper) {
    switch (upper) {
        case ABILITY_MAXDC: return ABILITY_DC;
        case ABILITY_MAXMC: return ABILITY_MC;
        case ABILITY_MAXSC: return ABILITY_SC;
        case ABILITY_MAXAC: return ABILITY_AC;
        case ABILITY_MAXMAC: return ABILITY_MAC;
        default: return std::nullopt;
    }
}

std::string abilityText(AllTAbility id, int64_t low, int64_t high, Job career) {
    if (low == 0) return label(id, career) + number(id, high);
    return label(id, career) + number(id, low) + " ~ " + number(id, high);
}

// Both ends of a band count as inside it, and the first match wins where bands overlap.
int colourOf(const Json& allAbilityInfo, AllTAbility id, int64_t value) {
    for (const Json& band : infoOf(allAbilityInfo, id)["colors"]) {
        if (band["minvalue"].asInt64() <= value && value <= band["maxvalue"].asInt64())
            return band["color"].asInt();
    }
    return 1;
}

bool isHighest(const Json& allAbilityInfo, AllTAbility id, int64_t value) {
    const Json info = infoOf(allAbilityInfo, id);
    return info.present() && info["maxvalue"].asInt64() == value;
}

// Example: with ABILITY_MAXDC 22 and ABILITY_DC 8 in the copy, saving ABILITY_MAXAC 30 with
// minvalue 5 over ABILITY_MAXDC leaves ABILITY_MAXAC 30 and ABILITY_AC 5. A created ability
// without a partner would remove the ABILITY_DC entry instead.
void save(std::vector<Ability>& copy, const Ability& created, AllTAbility target) {
    const std::optional<AllTAbility> newLower = getMaxToMin(created.id);
    const auto replaced = std::ranges::find(copy, target, &Ability::id);
    // A target of 0, or one that the copy doesn't hold, falls through to the append below.
    if (target != AllTAbility{} && replaced != copy.end()) {
        *replaced = {created.id, created.value};
        if (const std::optional<AllTAbility> oldLower = getMaxToMin(target)) {
            if (newLower) {
                for (Ability& entry : copy) {
                    if (entry.id == *oldLower) entry = {*newLower, created.minvalue};
                }
            } else {
                // Nothing rides along with the new ability: the old partner goes.
                std::erase_if(copy, [&](const Ability& entry) { return entry.id == *oldLower; });
            }
        } else if (newLower && created.minvalue > 0) {
            // The iterator `replaced` may be invalid from here on, so the entry was overwritten
            // first.
            copy.push_back({*newLower, created.minvalue});
        }
        return;
    }
    if (newLower && created.minvalue > 0) copy.push_back({*newLower, created.minvalue});
    copy.push_back({created.id, created.value});
}

}  // namespace HaloEnchantRules
