/*
 * Registers the activity screens with Features: views made by name, openers that answer a panel
 * request, and red-point tests asked for by name. The lambdas do their work when they are called,
 * not at registration, so each opening makes a new window from the data of that moment.
 */
#include "app/views/activities/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/models/CrossServerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/activities/bounty/ActivityYBOfferRewardView.h"
#include "app/views/activities/bounty/OfferRewardPage.h"
#include "app/views/activities/centre/ActivityCenterView.h"
#include "app/views/activities/centre/ActivityYanhuaExchangeView.h"
#include "app/views/activities/helper/Activity_Helper.h"
#include "app/views/activities/merge/HeFuActivityInfoView.h"
#include "app/views/activities/settlement/ActivityFinishView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

void installActivities(Features& features) {
    features.addView("ActivityFinishView", [](const Json& with) -> Ref<Node> {
        return make<ActivityFinishView>(with["transID"].asInt(), with["infoJsonStr"].asText());
    });
    features.addOpener(PanelID::ActivityPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<ActivityCenterView>(request.frameID, request.extParam));
    });
    features.addOpener(PanelID::OpenServerYBRewardPanel, [](const PanelRequest& request) {
        // A request that names no page opens the view on FIRST_GET_EQUIP.
        UIRootView::addGeneralView(make<ActivityYBOfferRewardView>(
            request.frameID.value_or(ActivityYBOfferRewardView::FIRST_GET_EQUIP)));
    });
    features.addView<Activity_Helper>("Activity_Helper");
    features.addOpener(ClientPanel::HeFuActivity, [](const PanelRequest&) {
        // Read at the time of the request, and the window then keeps this list for as long as it
        // lives.
        const Json entries = MainPlayerModelEx::getInstance().crossServer().getHeFuConfigInfo();
        // With no merge activity in the list the request does nothing, so this opener never shows
        // a window without entries.
        if (!entries.empty()) UIRootView::addGeneralView(make<HeFuActivityInfoView>(entries));
    });
    // This test and the next share one check and differ only in the offer they hand to it.
    features.addTest("YuanBaoOfferReward.checkIsRedPoint",
                     [] { return OfferRewardPage::checkIsRedPoint(kYuanBaoOfferReward); });
    features.addTest("BangYuanOfferReward.checkIsRedPoint",
                     [] { return OfferRewardPage::checkIsRedPoint(kBangYuanOfferReward); });
    features.addOpener(PanelID::ActivityYanhuaExchangePanel, [](const PanelRequest&) {
        UIRootView::addGeneralView(make<ActivityYanhuaExchangeView>());
    });
}
