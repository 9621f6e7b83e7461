/*
 * Turns a map of ability values into titled lines of text, and fills a column with them. A table
 * of rows sets the order and the format, whatever the order of the values. For each row `isShown`
 * decides whether it appears, `showsRange` whether both ends are written, and `valueText` how. A
 * missing ability reads as 0, and only some zero rules tell it from one listed as 0.
 */
#include "app/views/common/items/AbilityRows.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/ConstTexts.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace {

using enum AllTAbility;
using enum AbilityFormat;

// The order is the order on screen, and `levelBonusRows` cuts by position: a row added among the
// first four or at the end changes which rows a level's bonus has.
constexpr AbilityRow kBaseRows[] = {
    {"anticritDamage", ABILITY_ANTI_CRITDAMAGE, Hundredths},
    {"holyDc", ABILITY_HOLYDC},
    {"hpRecover", ABILITY_HPRECOVER},
    {"hpRecoverRate", ABILITY_HPRECOVER_RATE, Hundredths},
    {"killMonDamage", ABILITY_KILLMON_DAMAGE},
    {"increaseDamage", ABILITY_INCREASEDAMAGE, Hundredths},
    {"reduceDamage", ABILITY_REDUCEDAMAGE, Hundredths},
    {"critDamage", ABILITY_CRITDAMAGE, Hundredths},
    {"anticritRate", ABILITY_ANTICRITRATE, Hundredths},
    {"critRate", ABILITY_CRITRATE, Hundredths},
    {"spellRecover", ABILITY_SPELLRECOVER},
    {"healthRecover", ABILITY_HEALTHRECOVER},
    {"poisonRecover", ABILITY_POISONRECOVER},
    {"aniPoison", ABILITY_ANIPOSION},
    {"aniMagic", ABILITY_ANIMAGIC},
    {"speedPoint", ABILITY_SPEEDPOINT},
    {"luck", ABILITY_LUCK, Luck},
    {"hitPoint", ABILITY_HITPOINT},
    {"hpIncrease", ABILITY_HP_INCREASE, Hundredths},
    {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC},
    {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
    {"sc", ABILITY_SC, Range, ABILITY_MAXSC},
    {"mc", ABILITY_MC, Range, ABILITY_MAXMC},
    {"dc", ABILITY_DC, Range, ABILITY_MAXDC},
    {"mp", ABILITY_MAXMP},
    {"hp", ABILITY_MAXHP},
    {"baseAttr", ABILITY_BASE_ADDRATE, Percent},
};

/// The base rows that a random ability does not have, or has in another place.
constexpr AllTAbility kOnlyBase[] = {ABILITY_ANTI_CRITDAMAGE, ABILITY_HOLYDC, ABILITY_LUCK,
                                     ABILITY_BASE_ADDRATE};

constexpr AbilityRow kOnlyExtraRows[] = {
    {"maxHpAddRate", ABILITY_MAXHP_ADDRATE, Hundredths},
    {"innerStrengthShield", ABILITY_INNERSTRENGTH_SHIELD},
    {"acAddRate", ABILITY_AC_ADDRATE, Hundredths},
    {"macAddRate", ABILITY_MAC_ADDRATE, Hundredths},
    {"immuneDamage", ABILITY_IMMUNE_DAMAGE, Hundredths},
    {"killmonAddExpRate", ABILITY_KILLMON_ADDEXP_RATE, Hundredths},
    {"toMonDc", ABILITY_TOMONDC, Range, ABILITY_MAX_TOMONDC},
    {"toMonAc", ABILITY_TOMONAC, Range, ABILITY_MAX_TOMONAC},
    {"innerDc", ABILITY_INNERDC},
    {"innerAc", ABILITY_INNERAC, Hundredths},
    {"holyDc", ABILITY_HOLYDC},
    {"holyAc", ABILITY_HOLYAC, Hundredths},
};

// Joins the base rows, less those in `kOnlyBase`, with the extra ones: 27 - 4 + 12 = 35. The size
// is right only while each id in `kOnlyBase` stands exactly once in `kBaseRows`; an id that is not
// there would make the copy overrun the array and stop the build. The extra rows start where
// `copy_if` ended, so `holyDc` moves from second place to near the end.
constexpr auto kExtraRows = [] {
    std::array<AbilityRow, std::size(kBaseRows) - std::size(kOnlyBase) + std::size(kOnlyExtraRows)> rows{};
    const auto shared = [](const AbilityRow& row) { return std::ranges::count(kOnlyBase, row.id) == 0; };
    std::ranges::copy(kOnlyExtraRows, std::ranges::copy_if(kBaseRows, rows.begin(), shared).out);
    return rows;
}();

int64_t valueOf(const AbilityValues& values, AllTAbility id) {
    const auto found = values.find(id);
    return found == values.end() ? 0 : found->second;
}

bool isShown(const AbilityRow& row, const AbilityValues& values, ZeroRule rule) {
    // A range counts as filled when either end is not 0: with 0 and 5, `Hide` shows the row and
    // `HideAnyZero` does not.
    const bool hasMax = row.format == Range && valueOf(values, row.maxId) != 0;
    switch (rule) {
        case ZeroRule::ShowAll: return true;
        case ZeroRule::ShowListed:
            // Luck leaves the switch for the test at the end, so a luck listed as 0 stays hidden
            // under this rule.
            if (row.format != Luck) return values.contains(row.id);
            break;
        case ZeroRule::HideAnyZero: return valueOf(values, row.id) != 0 && (row.format != Range || hasMax);
        case ZeroRule::ShowWhole:
            return values.contains(row.id) && (row.format != Range || values.contains(row.maxId));
        case ZeroRule::Hide: break;
    }
    return valueOf(values, row.id) != 0 || hasMax;
}

// Decides between "5 ~ 0" and "5" for a minimum of 5 with a maximum of 0: `loneMinimum` gives the
// second. Under `ShowListed` a maximum that is not listed also leaves the minimum alone.
bool showsRange(const AbilityRow& row, const AbilityValues& values, const AbilityWording& wording) {
    if (row.format != Range) return false;
    if (wording.zero == ZeroRule::ShowListed && !values.contains(row.maxId)) return false;
    return !wording.loneMinimum || valueOf(values, row.maxId) != 0;
}

std::string valueText(const AbilityRow& row, const AbilityValues& values, const AbilityWording& wording,
                      bool asRange) {
    const int64_t value = valueOf(values, row.id);
    const double percent = static_cast<double>(value) / 100;
    switch (row.format) {
        case Hundredths:
            // With two decimals, 150 becomes "1.50%". `wholeWithoutDecimals` sends only multiples
            // of 100 to the shorter form below, so 300 takes it and 350 does not.
            if (wording.twoDecimals && !(wording.wholeWithoutDecimals && value % 100 == 0))
                return fmt::format("{:.2f}%", percent);
            return fmt::format("{}%", percent);
        case Percent: return fmt::format("{}%", value);
        // Drops the minus sign, since the title already says "curse": -3 is written as "3".
        case Luck: return std::to_string(value).substr(value < 0 ? 1 : 0);
        case Range:
            // Falls through to the plain number at the end, which is the minimum alone.
            if (!asRange) break;
            return fmt::format("{}{}{}", value, wording.rangeSeparator, valueOf(values, row.maxId));
        case Plain: break;
    }
    return std::to_string(value);
}

std::string_view titleOf(const AbilityRow& row, int64_t value) {
    const std::string_view name = All_AbilityName(row.format == Luck && value < 0 ? "curse" : row.key);
    // A key without a name stands as the title itself. A curse without a name falls back to the
    // row's own key, not to "curse".
    return name.empty() ? row.key : name;
}

}  // namespace

std::span<const AbilityRow> baseAbilityRows() {
    return kBaseRows;
}

std::span<const AbilityRow> levelBonusRows() {
    constexpr size_t kRarest = 4;
    // Starts at `killMonDamage` and, with the last 1 taken off for `baseAttr`, ends at `hp`: 27 -
    // 4 - 1 = 22 rows.
    return baseAbilityRows().subspan(kRarest, std::size(kBaseRows) - kRarest - 1);
}

std::span<const AbilityRow> extraAbilityRows() {
    return kExtraRows;
}

AbilityValues abilityValues(const Json& entries) {
    AbilityValues values;
    // If an id is listed twice, the later value replaces the earlier one; they are not added up.
    for (const Json& entry : entries) values[entry["id"].as<AllTAbility>()] = entry["value"].asInt64();
    return values;
}

AbilityValues abilityValues(const Abilities& abilities) {
    AbilityValues values;
    for (const AbilityValue& entry : abilities.getValues()) values[entry.getID()] = entry.getValue();
    return values;
}

std::vector<AbilityLine> abilityLines(std::span<const AbilityRow> table, const AbilityValues& values,
                                      const AbilityWording& wording) {
    return abilityLines(table, values, std::nullopt, wording);
}

std::vector<AbilityLine> abilityLines(std::span<const AbilityRow> table, const AbilityValues& values,
                                      const std::optional<AbilityValues>& next,
                                      const AbilityWording& wording) {
    std::vector<AbilityLine> lines;
    for (const AbilityRow& row : table) {
        if (!isShown(row, values, wording.zero)) continue;
        // Settled once from the current values and used for both columns, so that they have the
        // same form. With `loneMinimum`, 5 and 0 beside a next 6 and 9 give "5" and "6", not "6 ~
        // 9".
        const bool asRange = showsRange(row, values, wording);
        // An ability missing from `next` is written as 0 there, so with the sign "+" a plain row
        // shows "+0".
        lines.push_back(
            {.title =
                 fmt::format("{}{}", titleOf(row, valueOf(values, row.id)),
                             row.format == Range ? wording.rangeTitleSeparator.value_or(wording.separator)
                                                 : wording.separator),
             .value = valueText(row, values, wording, asRange),
             .id = row.format == Range ? row.maxId : row.id,
             .next =
                 next ? fmt::format("{}{}", wording.nextSign, valueText(row, *next, wording, asRange)) : ""});
    }
    if (wording.reversed) std::ranges::reverse(lines);
    return lines;
}

void showAbilityLines(Node& column, std::span<const AbilityLine> lines, const AbilityLook& look) {
    const auto addRow = [&](const AbilityLine& line) {
        const Ref<Node> row = loadLayout(look.rowLayout);
        row->find<Label>("title").setString(line.title);
        row->find<Label>("value").setString(line.value);
        if (look.valueColor) row->find<Label>("value").setTextColor(*look.valueColor);
        // A row layout may do without "next", but "title" and "value" are looked up as required.
        if (Label* next = row->tryFind<Label>("next")) next->setString(line.next);
        column.addChild(row);
    };
    // Clears the whole column, so it should hold nothing but rows; a heading placed in it would be
    // lost.
    column.removeAllChildren();
    for (const AbilityLine& line : lines) addRow(line);
    // The text goes into the title of an ordinary row, whose value is set to an empty string.
    if (lines.empty() && !look.emptyText.empty()) addRow({.title = std::string(look.emptyText), .id = {}});
    // Runs once, after the last row is in, so that the layout counts all of them.
    column.arrange();
}
