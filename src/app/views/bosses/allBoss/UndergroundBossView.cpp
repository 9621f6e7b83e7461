/*
 * Fits the underground bosses into the shared floor page by handing it a store, a look and a few
 * overrides. A config reply has its rows marked for the player's level before the floors are taken
 * over, and both the floor cells and the details beside them then go by a row's canEnter. Floor
 * infos live in the BossCache, while the rule text stays in the view for the help button.
 */
#include "app/views/bosses/allBoss/UndergroundBossView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/BossCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_UNDERGROUND_BOSS;
constexpr BracketRule kRule{.visibleHeight = 425, .alwaysTop = 9, .marksCanEnter = true};

BossCache& cache() {
    return MainPlayerModelEx::getInstance().bosses();
}

// The module ID is ignored in both directions: this part of the cache is asked by floor ID alone.
const FloorStore kStore{
    .get = [](ModuleID, int floorID) { return cache().getUndergroundBaseInfo(floorID); },
    .set = [](ModuleID, int floorID, const Json& info) { cache().setUndergroundBaseInfo(floorID, info); }};

const FloorPageLook kLook{.layout = "csb/allBoss/UndergroundBoss",
                          .floorCell = "csb/allBoss/UndergroundBossTabCell",
                          .choosesPassedFloors = false,
                          .prizes = {.side = 72, .compare = false, .effectThreshold = 3}};

Color countColor(int64_t count) {
    return count > 0 ? TextColor::cl_green : TextColor::cl_red;
}

}  // namespace

UndergroundBossView::UndergroundBossView() : BossFloorPage(kModule, kStore, kLook) {}

void UndergroundBossView::onEnter() {
    BossFloorPage::onEnter();
    find("lab_notReached").setVisible(false);
    // A press does nothing until a config has brought a rule text.
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 // Over the whole frame, so that its main tabs lie under the dialog's shade
                                 // too.
                                 if (!ruleInfo_.empty())
                                     RuleInfoView::showRuleInfoView(ruleInfo_, AllBossView::getInstance());
                             }));
}

void UndergroundBossView::onConfig(const Json& config) {
    ruleInfo_ = config["RuleInfo"].asText();
    // Fresh rows come with every reply, so each is marked, also one that does not choose again.
    const Json rows = floorRows(config);
    const int level = MainPlayerModel::getInstance().getLevel();
    // The rows must be marked before takeFloors, which is given the config and not the rows. A
    // negative index becomes 0, the first floor.
    const int inBracket = markBrackets(rows, level, kRule);
    takeFloors(config, inBracket >= 0 ? inBracket : 0, bracketOffset(rows, level, kRule));
}

void UndergroundBossView::showFloorDetails(const Json& info) {
    auto& need = find<Label>("lab_needLv");
    need.setString(fmt::format("{}级", info["NeedLv"].asInt()));
    // The needed level comes from the floor's info, but the right to enter comes from the chosen
    // row, so the button agrees with that floor's cell.
    const bool canEnter = selectedRow()["canEnter"].asBool();
    find("btn_go").setVisible(canEnter);
    find("lab_notReached").setVisible(!canEnter);
    need.setColor(canEnter ? TextColor::cl_green : TextColor::cl_red);
}

void UndergroundBossView::onChanges(const Json& changes) {
    changes_ = changes;
    buildCards();
}

// Sets the visibility of all three labels on each call, so a cell keeps nothing of an earlier
// state. An open floor with 2 bosses left shows "剩余2" in green, with 0 in red; a closed one shows
// the passed mark or, with NeedLv 80, "80级开启".
void UndergroundBossView::drawFloorState(Node& cell, const Json& row) const {
    auto& level = cell.find<Label>("lab_level");
    auto& count = cell.find<Label>("lab_count");
    cell.find("lab_passed").setVisible(false);
    const bool canEnter = row["canEnter"].asBool();
    count.setVisible(canEnter);
    level.setVisible(!canEnter);
    if (canEnter) {
        const int64_t alive = row["LeftBossNum"].asInt64();
        count.setString(fmt::format("剩余{}", alive));
        count.setColor(countColor(alive));
    } else if (row["isLevelPass"].asBool()) {
        level.setVisible(false);
        cell.find("lab_passed").setVisible(true);
    } else {
        level.setString(fmt::format("{}级开启", row["NeedLv"].asInt()));
    }
}
