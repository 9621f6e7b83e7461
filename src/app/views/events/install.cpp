#include "app/views/events/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/views/events/FreeBox/FreeBoxView.h"
#include "app/views/events/WishLamp/WishLampView.h"
#include "app/views/events/limitActivity/WorldCubShopView.h"
#include "app/views/events/limitActivity/limitActivityView.h"
#include "app/views/events/limitActivity/snowmanRankView.h"
#include "app/views/events/limitActivity/snowmanView.h"
#include "app/views/events/limitBuy/LimitBuyView.h"
#include "app/views/events/limitBuyGift/LimitBuyGiftView.h"
#include "app/views/events/lowPriceGiftBag/LowPriceEveryBuyView.h"
#include "app/views/events/monopoly/install.h"
#include "app/views/events/popDraw/install.h"
#include "app/views/events/sevenStar/SevenStarBuffEndDlg.h"
#include "app/views/events/sevenStar/SevenStarView.h"
#include "app/views/events/turnTable/install.h"
#include "app/views/events/wheelTabs/install.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

void installEvents(Features& features) {
    // The HUD's limited-activity button, and any link to one of its tabs by its id.
    features.addOpener(PanelID::LimitActivityPanel, [](const PanelRequest& request) {
        UIRootView::addFlowerLeaderView(make<limitActivityView>(request.frameID));
    });
    installTurnTable(features);
    installPopDraw(features);
    installWheelTabs(features);
    // The guessing's score shop, opened with the guess score that its opener holds.
    features.addView("WorldCubShopView", [](const Json& arguments) -> Ref<Node> {
        return make<WorldCubShopView>(WorldCubShopView::worldCup(), arguments["guessScore"].asInt64());
    });

    // The offer windows.
    features.addView("LimitBuyView", [](const Json& sale) -> Ref<Node> {
        return make<LimitBuyView>(sale["limitBuyInfo"], sale["endTime"].asInt64());
    });
    features.addOpener(PanelID::LimitBuyGiftPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<LimitBuyGiftView>()); });
    features.addOpener(ClientPanel::LowPriceEveryBuy,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<LowPriceEveryBuyView>()); });

    // The seven stars: at most one panel, from the HUD, its pop tip or the notice that the buff has ended.
    features.addOpener(PanelID::SevenStarPanel, [](const PanelRequest&) {
        if (const Ref<SevenStarView> stars = SevenStarView::create()) UIRootView::addGeneralView(stars);
    });
    features.addView("SevenStarBuffEndDlg",
                     [](const Json& notice) -> Ref<Node> { return make<SevenStarBuffEndDlg>(notice); });

    // Only the server's open-panel tip names the free box; the wish lamp's unlock banner names its panel.
    features.addOpener(PanelID::FreeListBoxPanel,
                       [](const PanelRequest&) { UIRootView::addFreeBoxView(make<FreeBoxView>()); });
    features.addOpener(PanelID::wishlampPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<WishLampView>()); });

    // The snowman event: its tab in the limited events, and the page that the server's push opens.
    features.addView<snowmanRankView>("snowmanRankView");
    features.addPushedView(ModuleID::MODULE_ID_ALLAREA_MAKE_SNOWMAN,
                           MAKE_SNOWMAN_FUNCID::FUN_ID_MAKE_SNOWMAN_BASEINFO,
                           [](const Json& info) { UIRootView::addGeneralView(make<snowmanView>(info)); });
    installMonopoly(features);
}
