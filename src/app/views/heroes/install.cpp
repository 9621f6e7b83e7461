/*
 * Tells Features how to open the hero and pet screens: by panel ID, by view name or on a message
 * pushed by the server. The window-making lambdas run only when a screen is asked for, so nothing
 * is built while installing.
 */
#include "app/views/heroes/install.h"

#include "app/Features.h"
#include "app/views/common/Placing.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/heroes/Hero/HeroView.h"
#include "app/views/heroes/HeroDetailInfoView.h"
#include "app/views/heroes/HeroSexChooseView.h"
#include "app/views/heroes/HeroSwapView.h"
#include "app/views/heroes/Pet/PetDrugView.h"
#include "app/views/heroes/Pet/PetView.h"
#include "app/views/heroes/buyHero/BuyHeroView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"

namespace {

// The pet screen opens as a general view, the drug view as a popup.
void installPets(Features& features) {
    features.addOpener(PanelID::PetPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<PetView>()); });
    features.addOpener(PanelID::PetExpDrugPanel,
                       [](const PanelRequest&) { UIRootView::addPopupView(make<PetDrugView>()); });
}

}  // namespace

void installHeroes(Features& features) {
    installPets(features);
    features.addOpener(PanelID::HeroPanel, [](const PanelRequest& request) {
        // A request without a guide mode counts as mode 0.
        UIRootView::addHeroView(
            make<HeroView>(request.frameID, request.extParam, request.guideMode.value_or(0)));
    });
    features.addOpener(PanelID::BuyHeroPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<BuyHeroView>()); });
    // The same view as the panel opener makes, but with its three arguments taken from Json by
    // name.
    features.addView("HeroView", [](const Json& with) -> Ref<Node> {
        return make<HeroView>(with["frameID"].toInt(), with["extParam"].toInt(), with["guideMode"].asInt());
    });
    features.addView<HeroSwapView>("HeroSwapView");
    features.addPushedView(
        ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SHOW_HERO_GENDER_UI, [](const Json& ask) {
            // Job and gender fall back to 1 when the message does not give them.
            addAsDialog(nullptr, make<HeroSexChooseView>(ask["job"].asInt(1), ask["gender"].asInt(1)));
        });
    features.addPushedView(
        ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_HERO_COMPARE_INFO,
        [](const Json& record) { UIRootView::addHeroCompareView(make<HeroDetailInfoView>(record)); });
    // These names are the keys by which the checks are looked up, so renaming one also means
    // changing whoever asks for it.
    features.addTest("HeroView.hasNew", HeroRedDots::hasNew);
    features.addTest("HeroView.checkShowHeroByLevel", HeroRedDots::checkShowHeroByLevel);
    features.addTest("HeroView.checkShowHeroByTrainLv", HeroRedDots::checkShowHeroByTrainLv);
}
