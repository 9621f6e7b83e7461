/*
 * Keeps the level gift button in step with the cached record of offers and opens the gifts' window
 * on a tap. Both a changed record and the registered action end in changeLevelBuyStatus, which
 * sets the button's visibility and its mark for unseen offers together.
 */
#include "app/views/hud/buttons/LevelGiftButton.h"

#include "app/Game_UserDefault.h"
#include "app/SharedRecords.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/hud/buttons/HudButton.h"
#include "app/views/stage/UIRootView.h"
#include "protocol/LocalMsgID.h"

namespace {

Json levelBuyCache() {
    return g_gameConfCache()["levelBuy"];
}

}  // namespace

void LevelGiftButton::onEnter() {
    Features& features = Features::getInstance();
    features.addOpener(PanelID::LevelGiftExPanel, guarded(&LevelGiftButton::onClick_LevelBuy));
    features.addAction("MainUIView.changeLevelBuyStatus",
                       guarded([this](const Json& show) { changeLevelBuyStatus(show.asBool()); }));
    onKiv(LocalMsgID::LM_KIV_ACTION_LEVEL_BUY, guarded([this](const Json&) { onLevelBuyChanged(); }));
}

void LevelGiftButton::onLevelBuyChanged() {
    const Json cache = levelBuyCache();
    if (cache["NeedTip"].asBool()) Game_UserDefault::set("levelBuy_hasNewItem", 1);
    const Json offers = cache["curInfo"];
    for (const Json& offer : offers) {
        // Passes each offer's looked-at flag on to the pack stored under its id; an offer without
        // such a pack is skipped.
        if (Json pack = cache[offer["id"].asText()]; pack.present())
            pack.set("bhavelooked", offer["bhavelooked"]);
    }
    changeLevelBuyStatus(!offers.empty() && offers[0]["id"].asInt() != 0);
}

void LevelGiftButton::changeLevelBuyStatus(bool show) {
    Node& button = root().find("btn_levelBuy");
    showInRow(button, show);
    // The mark shows while at least one current offer has not been looked at.
    game_setHasNewWidget(button, levelBuyCache()["curInfo"].findBy("bhavelooked", false).present());
}

void LevelGiftButton::onClick_LevelBuy() {
    const Json cache = levelBuyCache();
    if (cache.present()) Game_UserDefault::set("levelBuy_hasNewItem", 0);
    changeLevelBuyStatus(true);

    const Json gifts = RechargeCache::levelBuyOffers();
    if (gifts.empty()) return;
    // An open discount window is shown again instead of a second one being added.
    if (Node* open = UIRootView::getDisCountView()) {
        open->setVisible(true);
    } else {
        UIRootView::addDiscountView(Features::getInstance().createView("Widget_LevelBuy_New", gifts));
    }
}
