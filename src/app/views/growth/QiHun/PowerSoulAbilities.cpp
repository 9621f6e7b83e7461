/*
 * Turns the ability records of souls and artifacts into display lines in a fixed order. The tables
 * are built at compile time, one for each pair of career and style, from a shared row list with
 * the career's attack put in front. At run time current and next gather a record's abilities and
 * percentage bonuses into one value map, and lines picks the table and passes both to
 * abilityLines. The bonuses travel in that map under the ids 101 to 104, so they need rows of
 * their own in kRows.
 */
#include "app/views/growth/QiHun/PowerSoulAbilities.h"

#include <array>

#include "base/Math.h"

namespace PowerSoulAbilities {
namespace {

using enum AllTAbility;
using enum AbilityFormat;

// Ordered by soul id, the first entry being id 1; soulName depends on this order.
constexpr std::string_view kSoulNames[] = {"剑魂", "纹章", "玉魄", "丹青", "秘咒", "天书", "符文"};
// Ties a bonus's two record fields, for the current and the next level, to the id it takes in the
// value map.
struct PercentBonus {
    const char* current;
    const char* next;
    AllTAbility id;
};
constexpr PercentBonus kPercents[] = {{"CurLvDMSCPercent", "NextLvDMSCPercent", LvDMSCPercentID},
                                      {"CurLvACPercent", "NextLvACPercent", LvACPercentID},
                                      {"CurLvMACPercent", "NextLvMACPercent", LvMACPercentID},
                                      {"CurLvMaxHPPercent", "NextLvMaxHPPercent", LvMaxHPPercentID}};

/// The rows after the career's attack, in window style; the popup keeps crit rates raw.
constexpr AbilityRow kRows[] = {
    {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
    {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC},
    {"hp", ABILITY_MAXHP},
    {"mp", ABILITY_MAXMP},
    {"luck", ABILITY_LUCK},
    {"hitSpeed", ABILITY_HITSPEED},
    {"hitPoint", ABILITY_HITPOINT},
    {"speedPoint", ABILITY_SPEEDPOINT},
    {"aniMagic", ABILITY_ANIMAGIC},
    {"aniPoison", ABILITY_ANIPOSION},
    {"poisonRecover", ABILITY_POISONRECOVER},
    {"healthRecover", ABILITY_HEALTHRECOVER},
    {"critRate", ABILITY_CRITRATE, Hundredths},
    {"anticritRate", ABILITY_ANTICRITRATE, Hundredths},
    {"critDamage", ABILITY_CRITDAMAGE},
    {"increaseDamage", ABILITY_INCREASEDAMAGE},
    {"reduceDamage", ABILITY_REDUCEDAMAGE},
    {"生命加成", LvMaxHPPercentID, Hundredths},
    {"killMonDamage", ABILITY_KILLMON_DAMAGE},
    {"baseAttr", ABILITY_BASE_ADDRATE},
    {"innerStrengthShield", ABILITY_INNERSTRENGTH_SHIELD},
    {"", LvDMSCPercentID, Hundredths},  // named by career
    {"物防加成", LvACPercentID, Hundredths},
    {"魔防加成", LvMACPercentID, Hundredths},
};
// One more than the shared rows, for the career's attack at index 0.
constexpr size_t kRowCount = std::size(kRows) + 1;
using Table = std::array<AbilityRow, kRowCount>;

// What differs between careers: the attack row and the title of the attack bonus.
struct Career {
    AbilityRow attack;
    std::string_view bonus;
};

// Copies the shared rows behind the attack row, changing each copy and not kRows. With 24 shared
// rows the table holds 25, and shared row i lands at i + 1.
constexpr Table tableOf(const Career& career, Style style) {
    Table table{};
    table[0] = career.attack;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        AbilityRow row = kRows[i];
        if (row.id == LvDMSCPercentID) row.key = career.bonus;
        if (style == Style::Popup && (row.id == ABILITY_CRITRATE || row.id == ABILITY_ANTICRITRATE))
            row.format = Plain;
        table[i + 1] = row;
    }
    return table;
}

constexpr Career kWarrior{{"dc", ABILITY_DC, Range, ABILITY_MAXDC}, "攻击加成"};
constexpr Career kWizard{{"mc", ABILITY_MC, Range, ABILITY_MAXMC}, "魔法加成"};
constexpr Career kTaoist{{"sc", ABILITY_SC, Range, ABILITY_MAXSC}, "道术加成"};

// Indexed by career, then by style with the window at 0 and the popup at 1. The careers must
// follow the order of the Job values, since lines uses the distance from JOB_WARRIOR as the index.
constexpr Table kTables[][2] = {
    {tableOf(kWarrior, Style::Window), tableOf(kWarrior, Style::Popup)},
    {tableOf(kWizard, Style::Window), tableOf(kWizard, Style::Popup)},
    {tableOf(kTaoist, Style::Window), tableOf(kTaoist, Style::Popup)},
};

// Reads either level's list, so that both go by the same rules.
AbilityValues listed(const Json& record, bool next) {
    AbilityValues values = abilityValues(record[next ? "NextLvAbility" : "CurLvAbility"]);
    for (const PercentBonus& percent : kPercents) {
        // A zero bonus is left out, so a record with no abilities and no bonuses gives an empty
        // map, which is what current tests for.
        if (const int64_t value = record[next ? percent.next : percent.current].asInt64())
            values[percent.id] = value;
    }
    return values;
}

}  // namespace

AbilityValues current(const Json& record) {
    AbilityValues values = listed(record, false);
    if (!values.empty()) return values;
    // The assignment yields values itself, so the loop zeroes the copy that is returned. A next
    // list of HP 100 gives a current list of HP 0; if the next list is empty too, so is the
    // result.
    for (auto& [id, value] : values = next(record)) value = 0;
    return values;
}

AbilityValues next(const Json& record) {
    return listed(record, true);
}

// Lines come in table order, whatever the order of the values.
std::vector<AbilityLine> lines(const AbilityValues& values, Job job, Style style) {
    const int career = toInt(job) - toInt(Job::JOB_WARRIOR);
    const int column = style == Style::Window ? 0 : 1;
    const AbilityWording wording{.separator = " : ",
                                 .rangeTitleSeparator = style == Style::Window ? " : " : ":",
                                 .rangeSeparator = "~",
                                 .zero = ZeroRule::ShowWhole,
                                 // What a level does not give yet reads one 0, a range as a single value.
                                 .loneMinimum = true};
    // The lower bound matters as well: a job value below JOB_WARRIOR gives a negative index.
    if (career >= 0 && career < static_cast<int>(std::size(kTables)))
        return abilityLines(kTables[career][column], values, wording);
    // Another career has no attack and no attack bonus.
    std::vector<AbilityLine> found = abilityLines(std::span(kTables[0][column]).subspan(1), values, wording);
    // The first table serves here because, past the attack row, the careers' tables differ only in
    // this row's title.
    std::erase_if(found, [](const AbilityLine& line) { return line.id == LvDMSCPercentID; });
    return found;
}

// Id 1 gives "剑魂" and 7 gives "符文", while 0 and 8 give "". The views point at string literals, so
// they stay valid for the whole run.
std::string_view soulName(int soulID) {
    return soulID >= 1 && soulID <= static_cast<int>(std::size(kSoulNames)) ? kSoulNames[soulID - 1] : "";
}

}  // namespace PowerSoulAbilities
