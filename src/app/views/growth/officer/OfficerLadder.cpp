/*
 * Works out the ladder's figures from plain numbers and JSON, keeping no state between calls. A
 * level leads to its record and to its stage, the stage to the bar's fill, and the position number
 * to the strip's page. The bonus is folded separately: pairs are merged and filtered by career
 * before they become lines.
 */
#include "app/views/growth/officer/OfficerLadder.h"

#include <algorithm>
#include <set>

namespace {

using enum AllTAbility;
using enum AbilityFormat;

struct Pair {
    AllTAbility lower, upper;
    /// The career whose attack it is, if it is one.
    std::optional<Job> career;
};

constexpr Pair kPairs[] = {
    {ABILITY_AC, ABILITY_MAXAC},
    {ABILITY_MAC, ABILITY_MAXMAC},
    {ABILITY_DC, ABILITY_MAXDC, Job::JOB_WARRIOR},
    {ABILITY_MC, ABILITY_MAXMC, Job::JOB_WIZARD},
    {ABILITY_SC, ABILITY_MAXSC, Job::JOB_TAOIST},
};

/// The rows that the window draws, in its order.
constexpr AbilityRow kRows[] = {
    {"", ABILITY_MAXHP},
    {"", ABILITY_MAXMP},
    {"", ABILITY_DC, Range, ABILITY_MAXDC},
    {"", ABILITY_MC, Range, ABILITY_MAXMC},
    {"", ABILITY_SC, Range, ABILITY_MAXSC},
    {"", ABILITY_AC, Range, ABILITY_MAXAC},
    {"", ABILITY_MAC, Range, ABILITY_MAXMAC},
    {"", ABILITY_HOLYDC},
};

constexpr AbilityWording kWording{.separator = "", .rangeSeparator = "~", .zero = ZeroRule::ShowListed};

const Pair* pairOf(AllTAbility id) {
    const auto* found =
        std::ranges::find_if(kPairs, [id](const Pair& pair) { return pair.lower == id || pair.upper == id; });
    return found == std::end(kPairs) ? nullptr : found;
}

}  // namespace

namespace OfficerLadder {

Json currentPosition(const Json& infoList, int level) {
    // The span follows the level asked for, not the record. With records at minLv 1, 6 and 12,
    // level 6 fails 6 < 1 + 5 and falls to the second record, while level 11 passes 11 < 6 + 6 and
    // stays there.
    const int span = level > 6 ? 6 : 5;
    for (const Json& record : infoList) {
        const int first = record["minLv"].asInt();
        if (first <= level && level < first + span) return record;
    }
    return {};
}

int positionNumber(const Json& infoList, int level) {
    return currentPosition(infoList, level)["positionLv"].asInt();
}

int stageOf(int level) {
    // The second remainder keeps negative levels in range: -1 gives (-1 + 6) % 6 = 5. Level 12
    // gives 0.
    return ((level % 6) + 6) % 6;
}

float stagePercent(int stage) {
    // Stage 3 gives 50; the clamp turns stage 0's -25 into 0.
    return std::clamp(static_cast<float>(stage - 1) * 25.f, 0.f, 100.f);
}

int stripStart(int position) {
    // Integer division picks the page: position 6 gives 1 + 6 * (5 / 6) = 1, and position 7 gives
    // 1 + 6 * 1 = 7.
    return position < 1 ? 1 : 1 + (maxNum - 1) * ((position - 1) / (maxNum - 1));
}

Bonus bonusOf(const Json& plusAbility, Job career) {
    AbilityValues values;
    std::set<AllTAbility> entries;
    for (const Json& element : plusAbility) {
        const auto id = element["id"].as<AllTAbility>();
        const Pair* pair = pairOf(id);
        if (pair && pair->career && pair->career != career) continue;
        // Both ends of a pair enter the set under the lower id, so the pair counts once.
        entries.insert(pair ? pair->lower : id);
        values[id] = element["value"].asInt64();
    }
    // A pair that came with its upper end alone shows that end.
    for (const Pair& pair : kPairs) {
        if (values.contains(pair.upper) && !values.contains(pair.lower)) {
            values[pair.lower] = values[pair.upper];
            values.erase(pair.upper);
        }
    }
    return {abilityLines(kRows, values, kWording), static_cast<int>(entries.size())};
}

}  // namespace OfficerLadder
