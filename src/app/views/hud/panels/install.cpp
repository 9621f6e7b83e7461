/*
 * Enters the HUD's panels and popups in the feature registry. Views go in under a string name,
 * windows under the panel ID that opens them, and the prize list under the server message that
 * pushes it. The lambdas and function references given here run only when their feature is called
 * for.
 */
#include "app/views/hud/panels/install.h"

#include "app/Features.h"
#include "app/views/hud/assistant/HelperProgress.h"
#include "app/views/hud/assistant/HelperView.h"
#include "app/views/hud/challenge/MainUIPanel_limitTask.h"
#include "app/views/hud/panels/AttackModeView.h"
#include "app/views/hud/panels/HRockerView.h"
#include "app/views/hud/panels/MainUIPanel_deviceInfo.h"
#include "app/views/hud/panels/MainUIPanel_roleExp.h"
#include "app/views/hud/panels/MainUIPanel_roleInfo.h"
#include "app/views/hud/panels/ShowBuffView.h"
#include "app/views/hud/popups/CombatScoreIncreaseView.h"
#include "app/views/hud/popups/GainItemsResult.h"
#include "app/views/hud/popups/MainUIPanel_SpecialAttackGuidePanel.h"
#include "app/views/hud/strip/MainUIPanel_drink.h"
#include "app/views/hud/strip/MainUIPanel_freeVIP.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"

namespace {

/// The "current" score includes the change.
Ref<Node> createCombatScoreView(const Json& score) {
    // A current score of 1200 with a change of 200 gives a former score of 1000 and a rise of 200,
    // the two values that the view's constructor takes.
    const int64_t rise = score["change"].asInt64();
    return make<CombatScoreIncreaseView>(score["current"].asInt64() - rise, rise);
}

}  // namespace

void installHudPanels(Features& features) {
    features.addView<MainUIPanel_roleInfo>("MainUIPanel_roleInfo");
    features.addView<MainUIPanel_roleExp>("MainUIPanel_roleExp");
    features.addView<MainUIPanel_deviceInfo>("MainUIPanel_deviceInfo");
    features.addView<MainUIPanel_limitTask>("MainUIPanel_limitTask");
    features.addView<MainUIPanel_freeVIP>("MainUIPanel_freeVIP");
    features.addView<MainUIPanel_drink>("MainUIPanel_drink");
    features.addView<AttackModeView>("AttackModeView");
    features.addView<ShowBuffView>("ShowBuffView");
    features.addView<HRockerView>("HRockerView");
    // Needs its own factory, because the constructor takes two numbers that must first be read and
    // derived from the JSON.
    features.addView("CombatScoreIncreaseView", createCombatScoreView);

    // The same function that the VIP badge calls, so the module switch is respected on both ways
    // in.
    features.addOpener(PanelID::VIPPanel, MainUIPanel_roleInfo::openVipPage);
    features.addOpener(PanelID::GameHelpPanel, [](const PanelRequest& request) {
        // Passes on the frame that the request asks for; the guide popup below takes nothing from
        // its request.
        UIRootView::addGeneralView(make<HelperView>(request.frameID));
    });
    features.addOpener(PanelID::SpecialAttackGuidePanel,
                       [] { UIRootView::addPopupView(make<MainUIPanel_SpecialAttackGuidePanel>()); });
    features.addPushedView(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_PRIZE_LIST,
                           GainItemsResult::onRecv_openItem);
    installHelperProgress(features);
}
