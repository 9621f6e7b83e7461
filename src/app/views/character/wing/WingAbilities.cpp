#include "app/views/character/wing/WingAbilities.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "protocol/functions/Character.h"

namespace {

using enum AllTAbility;

struct Row {
    AllTAbility first;
    std::optional<AllTAbility> max;

    const char* label() const { return EquipPosDesc(max.value_or(first)); }
    bool isRangeIn(AbilityValues& values) const { return max && values[*max] != 0; }
    bool isKeptIn(AbilityValues& values) const { return values[first] != 0 || isRangeIn(values); }
    std::string text(AbilityValues& values, bool asRange) const {
        return asRange ? fmt::format("{}~{}", values[first], values[*max]) : std::to_string(values[first]);
    }
};

constexpr Row kRows[] = {{ABILITY_MAXHP, {}},         {ABILITY_DC, ABILITY_MAXDC},
                         {ABILITY_MC, ABILITY_MAXMC}, {ABILITY_SC, ABILITY_MAXSC},
                         {ABILITY_AC, ABILITY_MAXAC}, {ABILITY_MAC, ABILITY_MAXMAC}};

}  // namespace

std::optional<AbilityValues> WingAbilities::cached(attrReqId request, int level) {
    const Json table = MainPlayerModelEx::getInstance().growth().getWingAbilityAttr(toInt(request), level);
    if (table.absent()) return std::nullopt;
    return abilityValues(table["Abil"]);
}

std::optional<AbilityValues> WingAbilities::fetch(attrReqId request, int level) {
    auto table = cached(request, level);
    if (!table && asked_.emplace(request, level).second) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_ABIL_REQ,
                                 Json::object({{"reqid", request}, {"level", level}}));
    }
    return table;
}

void WingAbilities::showRows(Node& list, const AbilityValues& current,
                             const std::optional<AbilityValues>& next, Next kind) {
    AbilityValues now = current, then = next.value_or(AbilityValues());
    list.removeAllChildren();
    for (const Row& row : kRows) {
        if (!row.isKeptIn(now)) continue;
        const bool asRange = row.isRangeIn(now);
        const Node& line = list.addChild(loadLayout("roleInfo/wing/AbilityRow"));
        line.find<Label>("name").setString(row.label());
        line.find<Label>("current").setString(row.text(now, asRange));
        if (next)
            line.find<Label>("next").setString((kind == Next::Increase ? "+" : "") + row.text(then, asRange));
    }
    list.arrange();
}

std::string WingAbilities::markup(const AbilityValues& values) {
    AbilityValues all = values;
    std::string lines;
    for (const Row& row : kRows) {
        if (row.isKeptIn(all))
            lines += fmt::format("{}{}<br/>", row.label(), row.text(all, row.isRangeIn(all)));
    }
    return lines;
}
