/*
 * Connects the dungeon screens to the rest of the client through one registration call. Panel ids
 * open windows, server messages push dialogs and banners, and a few checks, actions and views are
 * registered under text names. Nearly all the handlers build a view from the request or message
 * and add it to the UI root.
 */
#include "app/views/dungeons/install.h"

#include "app/Features.h"
#include "app/views/dungeons/HideMap/HideMapView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseAutoFightRewardView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseResultView.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseView.h"
#include "app/views/dungeons/devilDom/callDefendView.h"
#include "app/views/dungeons/devilDom/devilTipsView.h"
#include "app/views/dungeons/devilDom/resultDefendView.h"
#include "app/views/dungeons/devilDom/upgradeDefendView.h"
#include "app/views/dungeons/mojie/View_groupCopy.h"
#include "app/views/dungeons/singleCopy/Dialog_SingleCopy.h"
#include "app/views/dungeons/singleCopy/ScShowAni.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "app/views/dungeons/tower/TowerFightResultView.h"
#include "app/views/dungeons/tower/TowerView.h"
#include "app/views/dungeons/tower/View_EndlessFightIn.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Dungeons.h"

// The lambdas capture nothing, so registering builds no view; one is created each time its handler
// runs.
void installDungeons(Features& features) {
    // The frame names the stage to open on, the extra parameter the last target.
    features.addOpener(PanelID::SingleCopyPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(View_SingleCopy::create(request.frameID, false, request.extParam));
    });
    // Opens the same window as the panel above with the second argument true, and passes no last
    // target.
    features.addOpener(PanelID::SingleCopyPitPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(View_SingleCopy::create(request.frameID, true));
    });
    features.addOpener(PanelID::HideMapPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(HideMapView::create(request.frameID));
    });
    features.addOpener(PanelID::GroupCopyPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(View_groupCopy::create()); });
    // This panel opens TowerView; View_EndlessFightIn is registered separately by name further
    // down.
    features.addOpener(PanelID::EndlessFightInPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(TowerView::create()); });
    features.addOpener(PanelID::ExercisePanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(TrainingHouseView::create()); });
    // The view's own function takes the message directly, so what to do with the prize is settled
    // there and not here.
    features.addPushedView(ModuleID::MODULE_ID_ENDLESS_FIGHTIN, ENDLESS_FIGHTIN_FUNCID::FUN_SHOW_PRIZE,
                           &TowerFightResultView::onRecv_prize);
    using enum TOWER_DEFENCE_FUNCID;
    constexpr ModuleID kDefence = ModuleID::MODULE_ID_TOWER_DEFENCE;
    features.addPushedView(kDefence, FUNC_ID_SEND_RECALL_DIALOG, [](const Json& data) {
        UIRootView::addGeneralView(callDefendView::create(data));
    });
    features.addPushedView(kDefence, FUNC_ID_SEND_UPGRADE_DIALOG, [](const Json& data) {
        UIRootView::addGeneralView(upgradeDefendView::create(data));
    });
    features.addPushedView(kDefence, FUNC_ID_SHOW_REWARD_EXP_INFO, [](const Json& data) {
        UIRootView::addGeneralView(resultDefendView::create(data));
    });
    // The banner needs nothing from the message, so its arrival alone is the signal.
    features.addPushedView(kDefence, FUNC_ID_SHOW_CENTER_MSG,
                           [](const Json&) { UIRootView::addGeneralView(devilTipsView::create()); });
    using enum EXERCISE_ROOM_FUNCID;
    // Both function enums are opened in this one scope, so an enumerator name found in both could
    // not be used here without naming its enum.
    constexpr ModuleID kExercise = ModuleID::MODULE_ID_EXERCISE_ROOM;
    features.addPushedView(kExercise, FUNC_ID_SHOW_PRIZE, [](const Json& result) {
        // A message without a result opens nothing.
        if (result.present()) UIRootView::addGeneralView(TrainingHouseResultView::create(result));
    });
    features.addPushedView(kExercise, FUNC_ID_NOTIFY_DRAW, [](const Json& prompt) {
        // The view receives only the items, not the whole prompt. An absent, empty or non-array
        // list opens nothing, so the window never stands there without rewards.
        const Json items = prompt["items"];
        if (items.isArray() && !items.empty())
            UIRootView::addGeneralView(TrainingHouseAutoFightRewardView::create(items));
    });
    // The text names are the keys for these entries, so renaming a class or method does not change
    // them by itself.
    features.addTest("HideMapView.checkCanShowHideMap", &HideMapView::checkCanShowHideMap);
    features.addAction("Dialog_SingleCopy.show", &Dialog_SingleCopy::show);
    features.addAction("Dialog_SingleCopy.show_hardMode", &Dialog_SingleCopy::show_hardMode);
    // No screen or message opens the tower's strip; it stands as a view.
    features.addView("View_EndlessFightIn",
                     [](const Json&) -> Ref<Node> { return View_EndlessFightIn::create(); });
    // Like the view above, this one is returned to the caller instead of being added to the UI
    // root.
    features.addView("ScShowAni", [](const Json& data) -> Ref<Node> { return ScShowAni::create(data); });
}
