/*
 * Turns a rune's ability JSON into display lines by way of one ordered table of rows. The two
 * prefix functions lend the head of that table to other screens, while twoColumns and oneColumn
 * run the whole of it through abilityValues and abilityLines.
 */
#include "app/views/forging/runes/RuneAbilities.h"

#include <algorithm>

namespace {

using enum AllTAbility;
using enum AbilityFormat;

// The order matters: mainRows and commonRows cut this table by count, so a row inserted among the
// first 13 shifts what they return unless kMainRows and kCommonRows change with it.
constexpr AbilityRow kRuneRows[] = {
    {"hp", ABILITY_MAXHP},
    {"dc", ABILITY_DC, Range, ABILITY_MAXDC},
    {"mc", ABILITY_MC, Range, ABILITY_MAXMC},
    {"sc", ABILITY_SC, Range, ABILITY_MAXSC},
    {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
    {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC},
    {"hitPoint", ABILITY_HITPOINT},
    {"speedPoint", ABILITY_SPEEDPOINT},
    {"critRate", ABILITY_CRITRATE, Hundredths},
    {"anticritRate", ABILITY_ANTICRITRATE, Hundredths},
    {"reduceDamage", ABILITY_REDUCEDAMAGE, Hundredths},
    {"increaseDamage", ABILITY_INCREASEDAMAGE, Hundredths},
    {"holyDc", ABILITY_HOLYDC},
    {"toMonDc", ABILITY_MAX_TOMONDC},
    {"toMonAc", ABILITY_MAX_TOMONAC},
    {"anticritDamage", ABILITY_ANTI_CRITDAMAGE},
    {"critDamage", ABILITY_CRITDAMAGE},
};

/// The rows that `mainRows` and `commonRows` give.
constexpr size_t kMainRows = 6;
constexpr size_t kCommonRows = 13;

constexpr AbilityWording kWording{.rangeSeparator = "~"};

}  // namespace

namespace RuneAbilities {

std::span<const AbilityRow> mainRows() {
    // The span points into the constant table, so it stays valid for as long as the program runs.
    return std::span(kRuneRows).first(kMainRows);
}

std::span<const AbilityRow> commonRows() {
    return std::span(kRuneRows).first(kCommonRows);
}

std::vector<AbilityLine> twoColumns(const Json& current, const Json& next) {
    const AbilityValues now = abilityValues(current);
    const AbilityValues later = abilityValues(next.present() ? next : current);
    std::vector<AbilityLine> lines = abilityLines(kRuneRows, now, kWording);
    // The next column decides for itself whether it is a range, so that neither column borrows the other's.
    const std::vector<AbilityLine> nextLines = abilityLines(
        kRuneRows, later, {.rangeSeparator = "~", .zero = ZeroRule::ShowAll, .loneMinimum = true});
    // Lines are paired by id, not by index, because the two lists are built with different
    // wordings and need not hold the same rows. The first list decides which rows appear.
    for (AbilityLine& line : lines) {
        const auto match = std::ranges::find(nextLines, line.id, &AbilityLine::id);
        if (match != nextLines.end()) line.next = match->value;
    }
    return lines;
}

std::vector<AbilityLine> oneColumn(const Json& abilities) {
    return abilityLines(kRuneRows, abilityValues(abilities), {.rangeSeparator = "~", .loneMinimum = true});
}

}  // namespace RuneAbilities
