/*
 * Turns refined abilities into display text and fills the rows that show them. Two maps keyed by
 * ability number carry state between calls: drawObtainable() stores each maximum as formatted
 * text, and readColours() stores the colour bands. write() only reads them, so both should run
 * first; until then a row gets no " MAX" mark and takes colour 1. Each loading call clears its own
 * map, so nothing from an earlier record remains.
 */
#include "app/views/forging/equip/RefineAbilityRows.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "base/Math.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace {

using enum AllTAbility;

constexpr int kRowsPerColumn = 4;
constexpr float kCellGap = 6;

// Abilities listed here are divided by 100 and get a percent sign; any other prints as a plain
// integer.
constexpr AllTAbility kPercentages[] = {ABILITY_CRITRATE,     ABILITY_ANTICRITRATE,
                                        ABILITY_CRITDAMAGE,   ABILITY_ANTI_CRITDAMAGE,
                                        ABILITY_REDUCEDAMAGE, ABILITY_INCREASEDAMAGE};

}  // namespace

std::string RefineAbilityRows::displayValue(AllTAbility id, int64_t value) {
    if (std::ranges::count(kPercentages, id) == 0) return std::to_string(value);
    return fmt::format("{}%", static_cast<double>(value) / 100);
}

// The first match wins, so bands must come in ascending order of "maxvalue". With limits 100 and
// 200, a value of 150 skips the first band and takes the second, while 250 passes both and gets 1.
int RefineAbilityRows::getTextColorId(const Json& bands, int64_t value) {
    for (const Json& band : bands) {
        if (band["maxvalue"].asInt64() >= value) return band["color"].asInt(1);
    }
    return 1;
}

void RefineAbilityRows::readColours(const Json& abilityValueColors) {
    ColorAbilityTb_.clear();
    for (const Json& entry : abilityValueColors) ColorAbilityTb_[entry["id"].asInt()] = entry["colors"];
}

void RefineAbilityRows::drawObtainable(Node& grid, const Json& randomABList) {
    MaxAbilityTb_.clear();
    grid.removeAllChildren();
    for (const Json& entry : randomABList) {
        const auto id = static_cast<AllTAbility>(entry["id"].asInt());
        const Json shown = entry["showvalue"];
        const std::string high = displayValue(id, shown["max"].asInt64());
        // Kept as text, because write() compares what the player reads.
        MaxAbilityTb_[toInt(id)] = high;
        const Ref<Node> row = loadLayout("csb/xilian/shuxingtiao_1.csb");
        row->find<Label>("lab_name").setString(EquipPosDesc(id));
        row->find<Label>("lab_value")
            .setString(shown.has("min")
                           ? fmt::format("{} ~ {}", displayValue(id, shown["min"].asInt64()), high)
                           : high);
        // Filled column by column.
        const int index = grid.getChildrenCount();
        const int column = index / kRowsPerColumn, line = index % kRowsPerColumn + 1;
        const Size cell = row->getContentSize();
        row->setPosition(
            {static_cast<float>(column) * (cell.width + kCellGap),
             grid.getContentSize().height - static_cast<float>(line) * (cell.height + kCellGap)});
        grid.addChild(row);
    }
}

bool RefineAbilityRows::write(Node& row, AllTAbility id, int64_t value, int64_t minvalue,
                              bool asRange) const {
    const std::string shown = displayValue(id, value);
    std::string text = asRange ? fmt::format("{} ~ {}", displayValue(id, minvalue), shown) : shown;
    const auto top = MaxAbilityTb_.find(toInt(id));
    // In a range only the upper value is compared. An ability that drawObtainable() did not list
    // is never marked.
    const bool isMax = top != MaxAbilityTb_.end() && top->second == shown;
    if (isMax) text += " MAX";

    const auto bands = ColorAbilityTb_.find(toInt(id));
    const Color colour =
        EquipColor(getTextColorId(bands == ColorAbilityTb_.end() ? Json() : bands->second, value));
    const std::pair<const char*, std::string> texts[] = {{"lab_name", std::string(EquipPosDesc(id))},
                                                         {"lab_value", text}};
    for (const auto& [label, content] : texts) {
        auto& written = row.find<Label>(label);
        written.setVisible(true);
        written.setString(content);
        written.setTextColor(colour);
    }
    return isMax;
}
