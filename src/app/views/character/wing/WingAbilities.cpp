/*
 * Reads the wing's ability tables from the growth cache, asks the server for missing ones, and
 * writes them as rows or markup. A fetch does not wait: it returns nothing while the table is
 * missing, and the caller has to call again when the reply arrives. Both ways of writing share
 * kRows and kWording, so order and wording agree.
 */
#include "app/views/character/wing/WingAbilities.h"

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "protocol/functions/Character.h"

namespace {

using enum AllTAbility;
using enum AbilityFormat;

// The first row has a single value; the other five join a minimum and a maximum into a range.
constexpr AbilityRow kRows[] = {{"hp", ABILITY_MAXHP},
                                {"dc", ABILITY_DC, Range, ABILITY_MAXDC},
                                {"mc", ABILITY_MC, Range, ABILITY_MAXMC},
                                {"sc", ABILITY_SC, Range, ABILITY_MAXSC},
                                {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
                                {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC}};

constexpr AbilityWording kWording{.separator = "", .rangeSeparator = "~", .loneMinimum = true};

}  // namespace

std::optional<AbilityValues> WingAbilities::cached(attrReqId request, int level) {
    const Json table = MainPlayerModelEx::getInstance().growth().getWingAbilityAttr(toInt(request), level);
    if (table.absent()) return std::nullopt;
    return abilityValues(table["Abil"]);
}

std::optional<AbilityValues> WingAbilities::fetch(attrReqId request, int level) {
    auto table = cached(request, level);
    // The insertion succeeds once for each pair of request and level, so a second fetch of the
    // same missing table returns nothing without sending again. The memory belongs to this object,
    // so another screen asks for itself.
    if (!table && asked_.emplace(request, level).second) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_ABIL_REQ,
                                 Json::object({{"reqid", request}, {"level", level}}));
    }
    return table;
}

void WingAbilities::showRows(Node& list, const AbilityValues& current,
                             const std::optional<AbilityValues>& next, std::string_view sign) {
    AbilityWording wording = kWording;
    wording.nextSign = sign;
    showAbilityLines(list, abilityLines(kRows, current, next, wording),
                     {.rowLayout = "roleInfo/wing/AbilityRow"});
}

std::string WingAbilities::markup(const AbilityValues& values) {
    std::string lines;
    // Each line ends in a break, the last one too, so further markup starts on a new line.
    for (const AbilityLine& line : abilityLines(kRows, values, kWording)) lines += line.text() + "<br/>";
    return lines;
}
