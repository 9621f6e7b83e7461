/*
 * Runs several races in one page, driven by the table kRaces: a race's index there selects its
 * module, its cache getters and its tab. Replies are bound per race and end in onChange, which
 * updates that race's red dot and draws the page only if the race is the current one. A tap goes
 * through onTab, which may refuse it, and then makeCurrent, which draws from the cache or asks for
 * what is missing. A configuration is needed before a state can be drawn, so it is asked for
 * first.
 */
#include "app/views/recharge/RechargeActivity/GrowGiftView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/frames/TabButton.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Recharge.h"

using enum ModuleID;

namespace {

using enum LEVEL_UPGRADE_FUNCID;

struct Race {
    const char* title;
    ModuleID module;
    // Pointers to the cache's getters, so that one piece of code can read the records of each
    // race.
    Json (OfferCache::*config)() const;
    Json (OfferCache::*change)() const;
    /// Its place in the strip, from 0; -1 for the star-up race, which is asked for and never shown.
    int place;
};

// The index in kRaces of the race without a place. It must follow that row if the table is
// reordered.
constexpr int kStarUp = 4;
// The order here is not the order on screen: the second row has place 3 and the fourth has place
// 1. tabs_ and current_ use the index, and only the tab's position uses the place.
const Race kRaces[] = {
    {"英雄竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HERO, &OfferCache::getActHeroUpgradeConfig,
     &OfferCache::getActHeroUpgradeChgInfo, 0},
    {"宝石竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_GEM, &OfferCache::getActGemUpgradeConfig,
     &OfferCache::getActGemUpgradeChgInfo, 3},
    {"经脉竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_JINGMAI, &OfferCache::getActJingmaiUpgradeConfig,
     &OfferCache::getActJingmaiUpgradeChgInfo, 2},
    {"强化竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTRENGTH, &OfferCache::getActGrowGiftConfig4,
     &OfferCache::getActGrowGiftChgInfo4, 1},
    {"升星竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_EQUIPSTAR, &OfferCache::getActGrowGiftConfig5,
     &OfferCache::getActGrowGiftChgInfo5, -1},
    {"命格竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HPMPSTRENGTH, &OfferCache::getActGrowGiftConfig6,
     &OfferCache::getActGrowGiftChgInfo6, 4},
    {"内功竞技", MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_INNERSTRENGTH, &OfferCache::getActGrowGiftConfig7,
     &OfferCache::getActGrowGiftChgInfo7, 5},
};
constexpr float kTabWidth = 100, kTabHeight = 40, kTabStep = 101;

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

Json configOf(int index) {
    // The index must lie within kRaces; it is not checked.
    return (offers().*kRaces[index].config)();
}

Json changeOf(int index) {
    return (offers().*kRaces[index].change)();
}

}  // namespace

GrowGiftView::GrowGiftView() : rows_({.layout = "RechargeActivity/GrowGiftCell"}) {}

void GrowGiftView::onEnter() {
    View::onEnter();
    // The tabs and handlers are made on the first entry only; a second pass would append to tabs_
    // and shift it against kRaces.
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/GrowGift.csb");
    Node& strip = find("panel_tabs");
    for (int index = 0; index < static_cast<int>(std::size(kRaces)); ++index) {
        const Race& race = kRaces[index];
        auto& tab = strip.add<TabButton>(TabButtonInfo{.style = 4, .title = race.title});
        tab.setName(fmt::format("race_tab_{}", index));
        tab.setContentSize({kTabWidth, kTabHeight});
        tab.doLayout();
        tab.setAnchorPoint({0, 0});
        // Place 3 puts the tab at 303, one unit clear of the tab that ends at 302. The race with
        // place -1 is moved to 0 but stays hidden.
        tab.setPosition({kTabStep * static_cast<float>(std::max(race.place, 0)), 0});
        tab.setVisible(race.place >= 0);
        tab.setRedPointVisible(false);
        tab.addClickEventListener(guarded([this, index](TabButton&) { onTab(index); }), "sound/CS6.mp3");
        // The hidden race gets a tab too, so that tabs_ has an entry for each index of kRaces.
        tabs_.emplace_back(tab);
        if (index == kStarUp) continue;
        // A configuration reply draws at once if the state is cached, and otherwise asks for the
        // state, whose handler draws.
        onReply(race.module, FUN_BASE_INFO, guarded([this, index] {
                    const Json change = changeOf(index);
                    if (change.present()) return onChange(index, change);
                    JsonMsg_postToGameServer(kRaces[index].module, FUN_CHG_INFO);
                }));
        onReply(race.module, FUN_CHG_INFO,
                guarded([this, index](const Json& change) { onChange(index, change); }));
    }
    find<Label>("lab_raceTime").setString("");
    // Comes last, since it needs all the tabs. It skips the checks of onTab, so the first race is
    // current even while its replies are still on their way.
    makeCurrent(0);
}

// Asks for one record per race, the configuration if missing or else the state, and sets the red
// dots from the cache meanwhile. It needs the tabs that onEnter makes.
void GrowGiftView::setViewFocus() {
    for (int index = 0; index < static_cast<int>(std::size(kRaces)); ++index) {
        if (configOf(index).absent()) {
            // The star-up race is asked for its configuration alone, and once that is cached it is
            // skipped.
            JsonMsg_postToGameServer(kRaces[index].module, FUN_BASE_INFO);
        } else if (index != kStarUp) {
            JsonMsg_postToGameServer(kRaces[index].module, FUN_CHG_INFO);
        }
    }
    for (int index = 0; index < static_cast<int>(std::size(kRaces)); ++index) {
        if (index != kStarUp) tabs_[index].lock()->setRedPointVisible(changeOf(index)["hotflag"] == 1);
    }
}

// A refused tap leaves the tab unselected and current_ as it was, so the page goes on showing the
// former race.
void GrowGiftView::onTab(int index) {
    TabButton& tab = *tabs_[index].lock();
    const Json config = configOf(index), change = changeOf(index);
    if (config.absent() || change.absent()) return tab.setSelected(false);
    if (change["isCloseFlag"] == 1) {
        tab.setSelected(false);
        // The race's own hint explains why it is closed; a general text stands in when the
        // configuration has none.
        return showTip(config["checkOpenTip"].present() ? config["checkOpenTip"].asText() : "功能未开！");
    }
    makeCurrent(index);
}

void GrowGiftView::makeCurrent(int index) {
    current_ = index;
    // Resets every tab before marking one, so there is no need to know which was selected before.
    for (const Weak<TabButton>& each : tabs_) {
        each.lock()->setSelected(false);
        each.lock()->setTouchEnabled(true);
    }
    tabs_[index].lock()->setSelected(true);
    // The current tab takes no touch, so it cannot be tapped again until another race is chosen.
    tabs_[index].lock()->setTouchEnabled(false);
    const Race& race = kRaces[index];
    // Asks only for the first record that is missing; the reply handlers carry on from there and
    // draw if this race is still current.
    if (configOf(index).absent()) return JsonMsg_postToGameServer(race.module, FUN_BASE_INFO);
    const Json change = changeOf(index);
    if (change.present()) return onChange(index, change);
    JsonMsg_postToGameServer(race.module, FUN_CHG_INFO);
}

void GrowGiftView::onChange(int index, const Json& change) {
    tabs_[index].lock()->setRedPointVisible(change["hotflag"] == 1);
    // Replies come for all the races. Those of the others may change their red dot, but must not
    // overwrite the page of the chosen one.
    if (index != current_) return;
    const Json config = configOf(index);
    if (config.absent()) return;
    if (config["ruleDesc"].present()) {
        fillWithMarkup(find("panel_raceRule"), config["ruleDesc"].asText(), WordFonts::defaultMiddleSize);
    }
    // Each race's reply brings its own time, and shows the label again.
    CountdownLabel::start(find<Label>("lab_raceTime"), change["leftseconds"].asInt64(),
                          {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::StepAtOnce);
    // The one list serves whichever race is current, so the module goes along with its records.
    rows_.draw(find<ListView>("list_races"), kRaces[index].module, config, change);
}
