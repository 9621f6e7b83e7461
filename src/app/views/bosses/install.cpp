/*
 * Registers this area's screens with Features, so that they can be reached by panel id, by name or
 * through a server message, without their classes being known to the caller. Openers build a view
 * from a PanelRequest and hand it to a slot of UIRootView, named views are built from Json
 * arguments, and pushed views are tied to a module and one of its functions. The names are plain
 * strings, so a name changed here has to change wherever it is asked for.
 */
#include "app/views/bosses/install.h"

#include "app/Features.h"
#include "app/views/bosses/Arena/ArenaBackgroundView.h"
#include "app/views/bosses/Arena/ArenaFinishView.h"
#include "app/views/bosses/CrossServerMelee/CrossServerMeleeFinishView.h"
#include "app/views/bosses/CrossServerMelee/CrossServerMeleeScoreInfoView.h"
#include "app/views/bosses/KuaFuZhan/KuaFuCaiKuangScore.h"
#include "app/views/bosses/KuaFuZhan/KuaFuGongFangResult.h"
#include "app/views/bosses/KuaFuZhan/KuaFuZhanView.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/bosses/bossPark/BossParkContent.h"
#include "app/views/bosses/bossPark/bossInspire.h"
#include "app/views/bosses/bossPark/bossParkView.h"
#include "app/views/bosses/crossService/CrossActivity.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/bosses/leaderBoard/FlowerRankPage.h"
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"
#include "app/views/bosses/leaderBoard/LeaderBoardView.h"
#include "app/views/bosses/leaderBoard/flowerLeaderView.h"
#include "app/views/bosses/leaderBoard/rankImperialView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Bosses.h"

namespace {

/// What the wars tell while and after they run: the HUD shows the scores, and each result stacks a dialog.
void installWarReports(Features& features) {
    using enum ModuleID;
    features.addView("CrossServerMeleeScoreInfoView", [](const Json& score) -> Ref<Node> {
        return make<CrossServerMeleeScoreInfoView>(score);
    });
    // The action only updates a strip that is already open; a score that arrives without one is
    // dropped, and no strip is made here.
    features.addAction("CrossServerMeleeScoreInfoView.updateScoreInfo", [](const Json& score) {
        if (CrossServerMeleeScoreInfoView* strip = CrossServerMeleeScoreInfoView::getInstance())
            strip->updateScoreInfo(score);
    });
    features.addView("KuaFuCaiKuangScore",
                     [](const Json& score) -> Ref<Node> { return make<KuaFuCaiKuangScore>(score); });
    features.addPushedView(
        MODULE_ID_JUMPAREA_FIGHTING, JUMPAREA_FIGHTING_FUNCID::SEND_FIGHTING_RESULT,
        [](const Json& result) { UIRootView::addGeneralView(make<CrossServerMeleeFinishView>(result)); });
    // KuaFuGongFangResult serves two wars, told apart by its second argument: false here and true
    // for MODULE_ID_JUMPAREA_DIG_MINE below.
    features.addPushedView(
        MODULE_ID_JUMPAREA_ATTACK_DEFENCE, GONGCHENG_FUNCID::FUNC_ID_SEND_WAR_RESULT,
        [](const Json& result) { UIRootView::addGeneralView(make<KuaFuGongFangResult>(result, false)); });
    features.addPushedView(
        MODULE_ID_JUMPAREA_DIG_MINE, CAIKUANG_FUNCID::FUNC_ID_SEND_WAR_RESULT,
        [](const Json& result) { UIRootView::addGeneralView(make<KuaFuGongFangResult>(result, true)); });
}

}  // namespace

// Only factories and functions are stored by these calls; a view is made when its factory runs.
void installBosses(Features& features) {
    using enum BOSS_HOME_FUNCID;
    constexpr ModuleID kPark = ModuleID::MODULE_ID_SINGLE_BOSS_HOME;
    features.addOpener(PanelID::BossActivityComposePanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(AllBossView::create(request.frameID));
    });
    // No sub tab is passed on, so a frame id above 100 has to carry it: 102 opens sub tab 2. A
    // missing ext param becomes 0, which holds no list item back.
    features.addOpener(PanelID::JumpAreaLimitActivityPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<CrossFrameView>(request.frameID, request.extParam.value_or(0)));
    });
    // The request's parameters are not used. bossInspire listens for close messages with this same
    // PanelID, so the two have to stay equal for a close by id to reach the window that was opened
    // by it.
    features.addOpener(PanelID::CheerUpPanel,
                       [](const PanelRequest&) { UIRootView::addInspireView(make<bossInspire>()); });
    // A missing frame id counts as 1. The ext param matters only as zero or not: 0 and a missing
    // one both give false, while 1 and 2 both give true.
    features.addOpener(PanelID::ArenaPanel, [](const PanelRequest& request) {
        UIRootView::addArenaView(
            make<ArenaBackgroundView>(request.frameID.value_or(1), request.extParam.value_or(0) != 0));
    });
    features.addOpener(PanelID::LeaderBoardPanel,
                       [](const PanelRequest&) { UIRootView::addLeaderBoardView(make<LeaderBoardView>()); });
    // No button opens these two frames; the limited-activity frame hosts the same pages.
    features.addView<flowerLeaderView>("flowerLeaderView");
    features.addView<rankImperialView>("rankImperialView");
    // The 1 is the fallback for a caller that passes no rankid; event and counts are handed to the
    // page as raw Json.
    features.addView("FlowerRankPage", [](const Json& arguments) -> Ref<Node> {
        return make<FlowerRankPage>(arguments["rankid"].asInt(1), arguments["event"], arguments["counts"]);
    });
    features.addView("ImperialRankPage", [](const Json& arguments) -> Ref<Node> {
        return make<ImperialRankPage>(arguments["kind"].asInt(1), arguments["showTips"].asBool());
    });
    features.addView("ArenaFinishView",
                     [](const Json& arguments) -> Ref<Node> { return make<ArenaFinishView>(arguments); });
    // CrossFrameView asks Features for this exact name, both to decide whether main tab 2 is
    // visible and to build its page. Without this entry the tab stays hidden.
    features.addView<CrossActivity>("CrossActivity");
    // The server opens the war panel when the player reaches the cross-server side; one at a time.
    features.addPushedView(ModuleID::MODULE_ID_JUMP_AREA_PANEL, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG,
                           [](const Json& wars) {
                               // While the panel stands, a further config makes no new one, and
                               // its wars are not passed to the open panel here.
                               if (!UIRootView::getKuaFuZhanView())
                                   UIRootView::addKuaFuZhanView(make<KuaFuZhanView>(wars));
                           });
    installWarReports(features);
    // The function itself is registered and not its result, so the answer is worked out when
    // someone asks.
    features.addTest("bossParkView.hasNew", &BossParkContent::hasNew);
    // The boss red-packet event opens the panel; no button of the HUD does.
    features.addView<bossParkView>("bossParkView");
    features.addPushedView(kPark, FUNC_ID_SHOW_BOSS_TURNTABLE, &BossParkContent::showWheel);
    // hideWheel needs nothing from the message, so a lambda drops it; showWheel takes the message
    // and is registered as it is.
    features.addPushedView(kPark, FUNC_ID_HIDE_BOSS_TURNTABLE,
                           [](const Json&) { BossParkContent::hideWheel(); });
}
