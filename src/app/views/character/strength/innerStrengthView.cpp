/*
 * Fills in StrengthTab for inner strength: the constructor names the requests, layout and hints,
 * and the overrides turn a state into ability lines and an experience bar. The static methods work
 * without an open tab and read the cached state, while valuesOf and showCost use the state handed
 * to them.
 */
#include "app/views/character/strength/innerStrengthView.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PlayerValueCache.h"
#include "base/Math.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Character.h"

namespace {

Json cachedState() {
    return MainPlayerModelEx::getInstance().growth().getInnerStrengthConfigInfo();
}

}  // namespace

innerStrengthView::innerStrengthView()
    : StrengthTab({.module = ModuleID::MODULE_ID_INNER_STRENGTH,
                   .query = INNER_STRENGTH_FUNCID::FUNC_INNER_STRENGTH_QUERY,
                   .upgrade = INNER_STRENGTH_FUNCID::FUNC_HPMP_STRENGTH_UPGRADE,
                   .layout = "csb/innerStrength/innerStrengthView.csb",
                   .helpPath = "roleInfo.innerStrength",
                   .successAnimation = "csb/Animation/xiuliantexiao/xiulianchenggong.csb",
                   .atMaxHint = "当前内功等级达到最大值，无法修炼！",
                   .aboveLevelHint = "内功等级不能大于人物等级，无法修炼！"}) {}

bool innerStrengthView::showRedPoint() {
    const std::optional<int64_t> pool =
        MainPlayerModelEx::getInstance().values().getPlayerCurInnerStrengthExpValue();
    // An unknown pool is an empty optional, which compares as less than any number, so the point
    // stays dark until the value is known.
    return canRise(Module_Switch_ID::MINNER_STRENGTH, cachedState()) &&
           pool >= cachedState()["nextNeedExp"].asInt64();
}

Progress innerStrengthView::getHelperInfo() {
    return progressOf(Module_Switch_ID::MINNER_STRENGTH, cachedState());
}

void innerStrengthView::onEnter() {
    // The base adds the layout, so it must run before the lookups below.
    StrengthTab::onEnter();
    find("track_cost").addLayout("innerStrength/innerStrengthBar");
    find<Button>("Button_upgrade").setTitleText("修  炼");
}

std::vector<AbilityLine> innerStrengthView::valuesOf(const Json& state, const std::string& prefix) const {
    // The field counts hundredths of a percent: with the prefix "cur", a curReduceDamage of 1250
    // is written as "12.5%".
    return {{"内功减伤", fmt::format("{:.1f}%", state[prefix + "ReduceDamage"].asReal() / 100)},
            {"内功护盾", state[prefix + "MaxShield"].asText("0")},
            {"内功攻击", state[prefix + "InnerDamage"].asText("0")}};
}

void innerStrengthView::showCost(const Json& state) {
    // At the highest level the needed experience is ignored: the text reads "MAX", the bar is full
    // and the button is disabled. Below it, 300 stored of 1200 reads "300/1200".
    const bool atMax = state["curLv"] == state["maxLv"];
    const int64_t stored = state["curTotalExp"].asInt64(), needed = state["nextNeedExp"].asInt64();
    find<Label>("lab_progress").setString(atMax ? "MAX" : fmt::format("{}/{}", stored, needed));
    find<ProgressBar>("bar_progress").setPercent(atMax ? 100 : percentOf(stored, needed));
    track_->button().setEnabled(!atMax);
}
