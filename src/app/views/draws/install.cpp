/*
 * Registers the ways into the draw screens. Pushed messages reveal heroes that were given or
 * activated, openers answer panel requests for the two lotteries and for ShenzhuangbaozangView,
 * and that last view can also be made by its name from JSON. The registered functions build their
 * views only when they are called, so installing opens nothing.
 */
#include "app/views/draws/install.h"

#include "app/Features.h"
#include "app/views/draws/lottery/LotteryGoldView.h"
#include "app/views/draws/lottery/LotteryHeroViewNew.h"
#include "app/views/draws/lottery/ShowActivateHeroView.h"
#include "app/views/draws/lottery/ShowSingleHeroView.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Shell.h"

namespace {

void installHeroReveals(Features& features) {
    features.addPushedView(
        ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SEND_GIVE_HERO_UI, [](const Json& gift) {
            if (!gift.isObject()) return;
            std::vector<int> heroes;
            // An object without `heroid` is not turned away: it goes on with an empty list.
            if (gift.has("heroid")) heroes.push_back(gift["heroid"].asInt());
            // One stands at a time; later gifts join its queue.
            if (auto* open = dynamic_cast<ShowSingleHeroView*>(UIRootView::getHeroShowView())) {
                open->updateHeroTab(heroes);
            } else {
                UIRootView::addHeroShowView(make<ShowSingleHeroView>(std::move(heroes)));
            }
        });
    features.addPushedView(
        ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_SEND_ACTIVATE_HERO_UI, [](const Json& activated) {
            if (!activated.has("heroid")) return;
            // Unlike a given hero, an activated one joins no queue: each message adds a view of
            // its own.
            UIRootView::addGeneralView(make<ShowActivateHeroView>(activated["heroid"].asInt()));
        });
}

}  // namespace

void installDraws(Features& features) {
    installHeroReveals(features);
    features.addOpener(PanelID::LotteryHeroPanel, [](const PanelRequest& request) {
        UIRootView::addLotteryHeroView(make<LotteryHeroViewNew>(request.frameID));
    });
    features.addOpener(PanelID::LotteryGoldPanel,
                       [](const PanelRequest&) { UIRootView::addLotteryGoldView(make<LotteryGoldView>()); });
    // The frame and the extra parameter come from the request; the named view below reads its two
    // values from JSON instead.
    features.addOpener(PanelID::ShenzhuangPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<ShenzhuangbaozangView>(request.frameID, request.extParam));
    });
    features.addTest("ShenzhuangbaozangView.hasNew", &ShenzhuangbaozangView::hasNew);
    features.addView("ShenzhuangbaozangView", [](const Json& with) -> Ref<Node> {
        return make<ShenzhuangbaozangView>(with["frameID"].toInt(), with["pageType"].toInt());
    });
}
