/*
 * Turns fashion configuration, shop and wardrobe records into plain results without touching a
 * widget. The configuration comes from the player model's growth cache, while shop and wardrobe
 * are handed in; redPoint alone reads the cached wardrobe, so it works with no window open.
 * Abilities take two steps: wornAbilities sums them by id, and abilityRows lays the sum out by the
 * career's table. A fashion id of 0 stands for nothing worn.
 */
#include "app/views/growth/fashionWear/FashionRules.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "base/Clock.h"
#include "base/Math.h"

namespace FashionRules {
namespace {

using enum AllTAbility;
using enum AbilityFormat;

// The rows that the career tables share; each of those puts its own attack row in front of them.
constexpr AbilityRow kDefenceAndLife[] = {
    {"物    防", ABILITY_AC, Range, ABILITY_MAXAC},
    {"魔    防", ABILITY_MAC, Range, ABILITY_MAXMAC},
    {"生    命", ABILITY_MAXHP},
};
constexpr AbilityRow kWarrior[] = {{"攻    击", ABILITY_DC, Range, ABILITY_MAXDC},
                                   kDefenceAndLife[0],
                                   kDefenceAndLife[1],
                                   kDefenceAndLife[2]};
constexpr AbilityRow kWizard[] = {{"魔    法", ABILITY_MC, Range, ABILITY_MAXMC},
                                  kDefenceAndLife[0],
                                  kDefenceAndLife[1],
                                  kDefenceAndLife[2]};
constexpr AbilityRow kTaoist[] = {{"道    术", ABILITY_SC, Range, ABILITY_MAXSC},
                                  kDefenceAndLife[0],
                                  kDefenceAndLife[1],
                                  kDefenceAndLife[2]};

// A job outside the three careers gets the shared rows without an attack row.
std::span<const AbilityRow> tableOf(Job job) {
    switch (job) {
        case Job::JOB_WARRIOR: return kWarrior;
        case Job::JOB_WIZARD: return kWizard;
        case Job::JOB_TAOIST: return kTaoist;
        default: return kDefenceAndLife;
    }
}

Json configOf(int fashionID) {
    return MainPlayerModelEx::getInstance().growth().getFashionWearInfoWithIDOrWearType(fashionID);
}

}  // namespace

FashionIndex fashionIndex() {
    FashionIndex index;
    // emplace leaves an id that is already present alone, which is what keeps the first row; an
    // assignment would keep the last.
    for (const Json& row : MainPlayerModelEx::getInstance().growth().getFashionWearingConfigInfo())
        index.emplace(row["FashionWearingID"].asInt(), row);
    return index;
}

std::vector<Json> hotSaleItems(const Json& shopList, const FashionIndex& fashions, Sex sex, bool onlyUnowned,
                               const Json& wardrobe) {
    std::vector<Json> shown;
    for (const Json& tab : shopList) {
        if (tab["Name"].asText() != "热销") continue;
        for (const Json& item : tab["ShopItems"]) {
            const int fashionID = item["wearingid"].asInt();
            const auto config = fashions.find(fashionID);
            // Dropping items without configuration here lets a caller look each returned item up
            // in the same index without a further test.
            if (config == fashions.end() || config->second["NeedGender"].asInt() != toInt(sex)) continue;
            if (onlyUnowned && owns(wardrobe, fashionID)) continue;
            shown.push_back(item);
        }
    }
    return shown;
}

bool owns(const Json& wardrobe, int fashionID) {
    for (const Json& entry : wardrobe["MyWearingList"]) {
        if (entry["FashionWearingID"].asInt() == fashionID) return true;
    }
    return false;
}

// With dress 12, hair 0 and weapon 0 over a wardrobe that wears dress 5, hair 7 and no weapon,
// fashions 12 and 7 are summed and the weapon is skipped. An ability that both give is added up
// under its one id.
AbilityValues wornAbilities(int dress, int hair, int weapon, const Json& wardrobe) {
    AbilityValues sum;
    const int worn[] = {dress != 0 ? dress : wardrobe["DressWearingID"].asInt(),
                        hair != 0 ? hair : wardrobe["HairWearingID"].asInt(),
                        weapon != 0 ? weapon : wardrobe["WeaponWearingID"].asInt()};
    for (const int fashionID : worn) {
        if (fashionID == 0) continue;
        for (const Json& entry : configOf(fashionID)["WearingAbility"])
            sum[entry["id"].as<AllTAbility>()] += entry["value"].asInt64();
    }
    return sum;
}

std::vector<AbilityLine> abilityRows(const AbilityValues& sum, Job job) {
    return abilityLines(tableOf(job), sum, {.separator = " :  ", .zero = ZeroRule::ShowWhole});
}

std::string expiryText(int64_t expireTime) {
    if (expireTime == 0) return {};
    const LocalTime at = Clock::getInstance().localTime(expireTime);
    // Each part is padded to two digits, so month 6, day 5, 9:07 reads "06-05 09:07到期". The year
    // is not shown.
    return fmt::format("{:02}-{:02} {:02}:{:02}到期", at.month, at.day, at.hour, at.minute);
}

// False while the wardrobe has not been received. A worn hair or weapon fashion does not clear the
// dot, since the dress slot alone is tested.
bool redPoint() {
    const Json wardrobe = MainPlayerModelEx::getInstance().growth().getMySelfWardrobeInfo();
    return wardrobe.present() && !wardrobe["MyWearingList"].empty() &&
           wardrobe["DressWearingID"].asInt() == 0;
}

}  // namespace FashionRules
