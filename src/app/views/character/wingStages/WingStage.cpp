#include "app/views/character/wingStages/WingStage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/views/character/wing/WingRanks.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

namespace {

using enum AllTAbility;

struct Range {
    const char* key;
    AllTAbility low, high;
};

Range attackOf(Job career) {
    switch (career) {
        case Job::JOB_WIZARD: return {"mc", ABILITY_MC, ABILITY_MAXMC};
        case Job::JOB_TAOIST: return {"sc", ABILITY_SC, ABILITY_MAXSC};
        default: return {"dc", ABILITY_DC, ABILITY_MAXDC};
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
    if (stages.empty() || level > stages.back().StrengthLvMax) return {};
    for (size_t next = stages.size() - 1; next > 0; --next) {
        const WingStage& stage = stages[next - 1];
        if (stage.StrengthLvMin <= level && level <= stage.StrengthLvMax)
            return {stage, stages[next], level == stage.StrengthLvMax};
    }
    if (level < stages.back().StrengthLvMin) return {};
    return {stages.back(), std::nullopt, level == stages.back().StrengthLvMax};
}

std::vector<WingAttribute> wingAttributes(const ItemInfo& wing, bool ofNextLevel) {
    const auto value = [&](AllTAbility id) -> int64_t {
        return ofNextLevel ? wing.getStrengthNextLvAbility(id) : wing.getAbility(id);
    };
    const Range ranges[] = {attackOf(MainPlayerModel::getInstance().getCareer()),
                            {"ac", ABILITY_AC, ABILITY_MAXAC},
                            {"mac", ABILITY_MAC, ABILITY_MAXMAC}};
    std::vector<WingAttribute> attributes;
    for (const Range& range : ranges) {
        if (value(range.low) == 0 || value(range.high) == 0) continue;
        attributes.push_back(
            {All_AbilityName(range.key), fmt::format("{} ~ {}", value(range.low), value(range.high))});
    }
    if (const int64_t life = value(ABILITY_MAXHP))
        attributes.push_back({All_AbilityName("hp"), std::to_string(life)});
    return attributes;
}

Ref<ItemInfo> wornWing() {
    return MainPlayerModel::getInstance().getEquipList().getItemInfoWithPos(EquipPos::EQUIPPOS_WING);
}
