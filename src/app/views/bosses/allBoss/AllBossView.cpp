/*
 * Drives the frame that gathers the boss pages under main tabs and sub-tabs, on top of
 * `BossFrame`, which gets its kind from here. At the start it either has the configuration, and
 * then settles the tab and asks for the changes, or it asks for the configuration first. A
 * configured tab's opening day and level decide whether it may be chosen, both when it is tapped
 * and when the frame looks for one itself.
 */
#include "app/views/bosses/allBoss/AllBossView.h"

#include <fmt/core.h>

#include "app/models/BossCache.h"
#include "app/models/GameServerInfo.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PlayerValueCache.h"
#include "app/views/bosses/allBoss/BossParkView.h"
#include "app/views/bosses/allBoss/DemonBossView.h"
#include "app/views/bosses/allBoss/HeroBossView.h"
#include "app/views/bosses/allBoss/UndergroundBossView.h"
#include "app/views/bosses/allBoss/WorldBossView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/functions/Shell.h"

namespace {

using enum ALLBOSSFRAMEID;

const BossFrameKind kAllBoss{.layout = "csb/allBoss/AllBossView",
                             .compose = ModuleID::MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL,
                             .tokenInfo = MODULE_UI_FUNCTION_ID::FUN_UPDATE_FUMOLING_INFO,
                             .tokenType = IntValueType::INTVALUE_FUMOLING_POINT,
                             .closedBy = PanelID::BossActivityComposePanel};

}  // namespace

AllBossView::AllBossView(std::optional<int> tabId) : BossFrame(kAllBoss, tabId.value_or(1)) {}

AllBossView* AllBossView::getInstance() {
    return OpenScreen<AllBossView>::find();
}

// The monster and human types share `WorldBossView`, so the current tab tells them apart; other
// types give false.
bool AllBossView::isCurrentBossView(BossType type) const {
    return (type == BossType::BossType_Monster && curTabId_ == toInt(worldBoss)) ||
           (type == BossType::BossType_Human && curTabId_ == toInt(personBoss));
}

int64_t AllBossView::tokenCount() const {
    return MainPlayerModelEx::getInstance().values().getCurFumoling();
}

Json AllBossView::config() const {
    return MainPlayerModelEx::getInstance().bosses().getAllBossConfig();
}

Ref<BossPage> AllBossView::makePage(int tabId) {
    switch (static_cast<ALLBOSSFRAMEID>(tabId)) {
        case undergroundBoss: return make<UndergroundBossView>();
        case demonBoss: return make<DemonBossView>();
        case bossPark: return make<BossParkView>();
        case worldBoss: return make<WorldBossView>(BossType::BossType_Monster);
        case personBoss: return make<WorldBossView>(BossType::BossType_Human);
        case mohuaBoss: return make<HeroBossView>(BossType::BossType_Mohua);
        case heroBoss: return make<HeroBossView>(BossType::BossType_Hero);
        case petBoss: return make<HeroBossView>(BossType::BossType_Pet);
        // An id without a page here gives null.
        default: return nullptr;
    }
}

void AllBossView::start() {
    OpenScreen<AllBossView>::opened(*this);
    if (config().present()) {
        checkCurTab();
        JsonMsg_postToGameServer(kind_.compose, MODULE_FUN_ID::FUNC_CHGINFO);
    } else {
        JsonMsg_postToGameServer(kind_.compose, MODULE_FUN_ID::FUNC_BASE_CONFIG);
    }
}

void AllBossView::onClose() {
    OpenScreen<AllBossView>::closed(*this);
}

bool AllBossView::isOpen(const Json& entry) {
    return entry["startday"].asInt() <= GameServerInfo::getInstance().openDays &&
           entry["needlv"].asInt() <= MainPlayerModel::getInstance().getLevel();
}

bool AllBossView::isTabCanClick(TabButton& tab, int tabId) {
    const auto found = panelConfig_.find(tabId);
    // A tab without a configured entry is not held back.
    if (found == panelConfig_.end()) return true;
    const Json& entry = found->second;
    std::string hint;
    // The day is checked before the level, so an entry that fails both shows the day. The bounds
    // agree with `isOpen`: a start day of 5 blocks day 4 and admits day 5.
    if (GameServerInfo::getInstance().openDays < entry["startday"].asInt()) {
        hint = fmt::format("开服第{}天开启", entry["startday"].asInt());
    } else if (entry["needlv"].asInt() > MainPlayerModel::getInstance().getLevel()) {
        hint = fmt::format("{}级开启", entry["needlv"].asInt());
    } else {
        return true;
    }
    // The refused tab gives up its selected look and stays touchable, so a later tap can try
    // again.
    tab.setSelected(false);
    tab.setTouchEnabled(true);
    showTip(hint);
    return false;
}

void AllBossView::afterMainTabClick(int n, bool reselect) {
    // Main tab 1 takes its remembered tab as it is.
    if (reselect && n == 2 && config().present()) checkCurTab();
}

// Searches from the current tab's entry onward, within its main tab, for the first open one. If
// tabs 3, 4 and 5 are listed in that order under one main tab, 3 is current but closed and 4 is
// open, 4 is chosen. Entries before the current one are passed over, and a current tab that the
// list lacks changes nothing.
void AllBossView::checkCurTab() {
    const Json entries = config()["PanelList"];
    bool anchored = false;
    int anchorTab = 0;
    for (const Json entry : entries) {
        if (!anchored) {
            if (entry["id"].asInt() != curTabId_) continue;
            anchored = true;
            anchorTab = mainTabOf(entry);
            // The main tab has to follow before one of its sub-tabs is chosen below.
            if (anchorTab != curMainTab_) mainTabClick(anchorTab, false);
        }
        if (mainTabOf(entry) != anchorTab || !isOpen(entry)) continue;
        if (entry["id"].asInt() != curTabId_) onSubTabClick(entry["id"].asInt());
        return;
    }
}
