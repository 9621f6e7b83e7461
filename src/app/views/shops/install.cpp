#include "app/views/shops/install.h"

#include "app/ClientPanel.h"
#include "app/Features.h"
#include "app/views/shops/auction/Model_Auction.h"
#include "app/views/shops/auction/View_Auction.h"
#include "app/views/shops/dajin/GoldStoreView.h"
#include "app/views/shops/dajin/GoldView.h"
#include "app/views/shops/shop/MysteryShop.h"
#include "app/views/shops/shop/ShopView_New.h"
#include "app/views/shops/storage/StorageView.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/PanelID.h"

namespace {

std::optional<ShopPageType> pageOf(const PanelRequest& request) {
    return request.extParam ? std::optional(static_cast<ShopPageType>(*request.extParam)) : std::nullopt;
}

}  // namespace

void installShops(Features& features) {
    // The frame of the request names the item to show, its extra parameter the page.
    features.addOpener(PanelID::ShopPanel, [](const PanelRequest& request) {
        ShopView_New::showNewShopView(request.frameID, pageOf(request));
    });
    // Without an item it opens on the limited purchases, whatever page was asked for.
    features.addOpener(PanelID::RandomShopPanel, [](const PanelRequest& request) {
        const bool withItem = request.frameID.value_or(0) != 0;
        ShopView_New::showNewShopView(request.frameID,
                                      withItem ? pageOf(request) : ShopPageType::storeLimitBuy);
    });
    // The limited-activity frame's tab places it on the in-game layer.
    features.addView("MysteryShop", [](const Json& with) -> Ref<Node> {
        return make<MysteryShop>(with["closeOnMainScene"].asBool());
    });

    // The frame of the request names the way in; one gold panel at a time.
    features.addOpener(PanelID::YBFightingPanel, [](const PanelRequest& request) {
        if (UIRootView::getGoldView()) return;
        UIRootView::addGoldView(make<GoldView>(
            request.frameID ? std::optional(static_cast<GOLD_TYPE>(*request.frameID)) : std::nullopt));
    });
    features.addOpener(PanelID::YBFightingGiftPanel, [] { UIRootView::addPopupView(make<GoldStoreView>()); });
    features.addOpener(ClientPanel::GoldStore, [] { UIRootView::addGeneralView(make<GoldStoreView>()); });

    // The server opens the warehouse, from the bag's button among others.
    features.addView("StorageView", [](const Json&) -> Ref<Node> { return make<StorageView>(); });

    // The trading house's model lives while in the game and asks for the player's deals at once, so that
    // the HUD's dots are right before the screen is opened.
    features.addHook(Features::Moment::EnterGame, [] { Model_Auction::getInstance(); });
    // The frame of the request is the tab to open.
    features.addOpener(PanelID::AuctionPanel, [](const PanelRequest& request) {
        UIRootView::addGeneralView(make<View_Auction>(request.frameID));
    });
    features.addTest("Model_Auction.hasNew(3)", [] { return Model_Auction::hasNew(3); });
    features.addTest("Model_Auction.hasNew(4)", [] { return Model_Auction::hasNew(4); });
}
