/*
 * Supplies what is special to HP/MP strength, while `StrengthTab` gets the message IDs, layout and
 * hints through its constructor. The overrides read the state as JSON and turn it into ability
 * lines and two prices. The static functions answer from the cached state instead, so the red dot
 * and the helper's progress need no open view.
 */
#include "app/views/character/strength/HPMPStrengthView.h"

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Character.h"

namespace {

// The negated ID serves both the red dot's count and the price label, so the two speak of the same
// resource.
constexpr int kAllGold = -CommonItemID::CI_ID_BindGold;
// The reply code that brings up the dialog about missing ingots.
constexpr int kNoIngots = -3;

Json cachedState() {
    return MainPlayerModelEx::getInstance().growth().getHPMPStrengthConfigInfo();
}

}  // namespace

HPMPStrengthView::HPMPStrengthView()
    : StrengthTab({.module = ModuleID::MODULE_ID_HPMP_STRENGTH,
                   .query = HPMP_STRENGTH_FUNCID::FUNC_HPMP_STRENGTH_QUERY,
                   .upgrade = HPMP_STRENGTH_FUNCID::FUNC_HPMP_STRENGTH_UPGRADE,
                   .layout = "csb/mingge/minggeView.csb",
                   .helpPath = "roleInfo.HPMPStrength",
                   .successAnimation = "csb/Animation/minggeshengji/minggeshengji.csb",
                   .atMaxHint = "当前命格已达到最大等级，无法升级！",
                   .aboveLevelHint = "命格等级不能超过人物等级，无法升级！"}) {}

bool HPMPStrengthView::showRedPoint() {
    const Json state = cachedState();
    // All conditions must hold: with a price of 5000 gold and 3 pieces of material, 5000 gold and
    // 2 pieces show no dot.
    return canRise(Module_Switch_ID::HPMP_STRENGTH, state) &&
           player_getResCount(kAllGold) >= state["nextNeedGoldNum"].asInt64() &&
           player_getResCount(state["nextNeedItemID"].asInt()) >= state["nextNeedItemNum"].asInt64();
}

Progress HPMPStrengthView::getHelperInfo() {
    return progressOf(Module_Switch_ID::HPMP_STRENGTH, cachedState());
}

void HPMPStrengthView::onEnter() {
    // Comes before the lookups, because the base class holds the layout whose nodes they search.
    StrengthTab::onEnter();
    resPlusList_ = find("myRes").add<Widget_ResPlusList>(std::vector{CommonItemID::CI_ID_QIANGZHEZHIXUE});
    goldCost_ = CostLabel::in(find("cost_1"), {.showsOwned = false, .sign = "X "});
    // The material's count is not shortened, unlike the gold's.
    materialCost_ = CostLabel::in(find("cost_2"), {.showsOwned = false, .sign = "X ", .shortens = false});
}

std::vector<AbilityLine> HPMPStrengthView::valuesOf(const Json& state, const std::string& prefix) const {
    std::vector<AbilityLine> lines;
    for (const char* title : {"生命上限", "魔法上限"}) {
        // The number of lines so far is also the index: life is read from entry 0, mana from entry
        // 1. The prefix selects which abilities of the state are read.
        const Json entry = state[prefix + "Ability"][static_cast<int>(lines.size())];
        // Stops at the first gap, so a state without these abilities gives an empty list, not
        // lines of zeros.
        if (entry.absent()) break;
        lines.push_back({title, entry["value"].asText("0")});
    }
    return lines;
}

void HPMPStrengthView::showCost(const Json& state) {
    // Without a next price the label gets the ID 0, rather than gold at a price of 0.
    goldCost_->setCost(state.has("nextNeedGoldNum") ? kAllGold : 0, state["nextNeedGoldNum"].asInt64());
    materialCost_->setCost(state["nextNeedItemID"].asInt(), state["nextNeedItemNum"].asInt64());
}

void HPMPStrengthView::onUpgradeReply(int retCode) {
    // Counted again after every reply, before the code is looked at.
    resPlusList_->updateCount();
    if (retCode == kNoIngots) showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
}
