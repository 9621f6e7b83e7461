#include "app/views/events/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/views/events/limitActivity/limitActivityView.h"
#include "app/views/events/limitBuy/LimitBuyView.h"
#include "app/views/events/limitBuyGift/LimitBuyGiftView.h"
#include "app/views/events/lowPriceGiftBag/LowPriceEveryBuyView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installEvents(Features& features) {
    // The HUD's limited-activity button, and any link to one of its tabs by its id.
    features.addOpener(PanelID::LimitActivityPanel, [](const PanelRequest& request) {
        UIRootView::addFlowerLeaderView(make<limitActivityView>(request.frameID));
    });

    // The offer windows.
    features.addView("LimitBuyView", [](const Json& sale) -> Ref<Node> {
        return make<LimitBuyView>(sale["limitBuyInfo"], sale["endTime"].asInt64());
    });
    features.addOpener(PanelID::LimitBuyGiftPanel,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<LimitBuyGiftView>()); });
    features.addOpener(ClientPanel::LowPriceEveryBuy,
                       [](const PanelRequest&) { UIRootView::addGeneralView(make<LowPriceEveryBuyView>()); });
}
