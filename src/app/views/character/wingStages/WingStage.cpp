/*
 * Turns table rows into stages, places a level among them and gathers the wing's attributes for
 * display. listFrom() keeps the order of the rows, and WingStanding::of() relies on it: the stage
 * after a match is taken as the next form, and the last one as the highest.
 */
#include "app/views/character/wingStages/WingStage.h"

#include "app/ConstColors.h"
#include "app/views/character/wing/WingRanks.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

namespace {

using enum AllTAbility;
using enum AbilityFormat;

AbilityRow attackOf(Job career) {
    switch (career) {
        case Job::JOB_WIZARD: return {"mc", ABILITY_MC, Range, ABILITY_MAXMC};
        case Job::JOB_TAOIST: return {"sc", ABILITY_SC, Range, ABILITY_MAXSC};
        default: return {"dc", ABILITY_DC, Range, ABILITY_MAXDC};
    }
}

}  // namespace

std::vector<WingStage> WingStage::listFrom(const Json& rows) {
    std::vector<WingStage> stages;
    for (const Json row : rows) {
        stages.push_back({row["StrengthLvMin"].asInt(), row["StrengthLvMax"].asInt(), row["ShowIcon"].asInt(),
                          row["ShowName"].asText(), row["ShowQualityLv"].asInt()});
    }
    return stages;
}

void WingStage::showOn(const Node& card, int digits) const {
    WingRanks::showPicture(card.find("picture"), ShowIcon, digits);
    card.find<Label>("name").setString(ShowName);
    card.find<Label>("name").setTextColor(EquipColor(ShowQualityLv));
}

WingStanding WingStanding::of(const std::vector<WingStage>& stages, int level) {
    // Leaves a standing without stages for an empty list, which also keeps size() - 1 below from
    // wrapping around.
    if (stages.empty() || level > stages.back().StrengthLvMax) return {};
    // Walks down from the last stage but one, so a successor exists for each stage tried. With
    // 1-10, 11-20 and 21-30, level 20 matches 11-20, with 21-30 as next and atTop set.
    for (size_t next = stages.size() - 1; next > 0; --next) {
        const WingStage& stage = stages[next - 1];
        if (stage.StrengthLvMin <= level && level <= stage.StrengthLvMax)
            return {stage, stages[next], level == stage.StrengthLvMax};
    }
    // No earlier stage holds the level, so below the last one's start it lies in a gap or under
    // the first stage.
    if (level < stages.back().StrengthLvMin) return {};
    return {stages.back(), std::nullopt, level == stages.back().StrengthLvMax};
}

std::vector<AbilityLine> wingAttributes(const ItemInfo& wing, bool ofNextLevel) {
    const AbilityRow rows[] = {attackOf(MainPlayerModel::getInstance().getCareer()),
                               {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
                               {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC},
                               {"hp", ABILITY_MAXHP}};
    AbilityValues values;
    const auto take = [&](AllTAbility id) {
        values[id] = ofNextLevel ? wing.getStrengthNextLvAbility(id) : wing.getAbility(id);
    };
    for (const AbilityRow& row : rows) {
        take(row.id);
        // A Range row is built from two values, so its second one is fetched too; the life row has
        // no second ability.
        if (row.format == Range) take(row.maxId);
    }
    return abilityLines(rows, values, {.separator = ":", .zero = ZeroRule::HideAnyZero});
}

Ref<ItemInfo> wornWing() {
    return MainPlayerModel::getInstance().getEquipList().getItemInfoWithPos(EquipPos::EQUIPPOS_WING);
}
