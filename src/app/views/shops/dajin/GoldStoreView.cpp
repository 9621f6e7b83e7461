/*
 * Asks the server for the packs when the window opens and fills the cards from the reply, the
 * first pack on card 1. The layout's gift rows are taken out at opening and kept as templates, one
 * for each possible number of gifts; a card gets a clone of the one that fits its list. A buy
 * button looks its pack up in the stored reply and hands price and item to the purchase model.
 */
#include "app/views/shops/dajin/GoldStoreView.h"

#include <fmt/core.h>

#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Shops.h"

namespace {

constexpr ModuleID kGift = ModuleID::MODULE_ID_YBFIGHTING_GIFT;

}  // namespace

GoldStoreView::GoldStoreView() : Window({.closesOnGotoMainScene = false}) {
    setName("GoldStoreView");
}

void GoldStoreView::onOpen() {
    onReply(kGift, YBFIGHTING_GIFT_FUNCID::FUNC_ID_SEND_BASECONFIG, &GoldStoreView::onRecvJsonMsg);
    JsonMsg_postToGameServer(kGift, YBFIGHTING_GIFT_FUNCID::FUNC_ID_SEND_BASECONFIG);
    addLayout("csb/dajin/View_Gold_Store.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    giftRows_.clear();
    for (int gifts = 1; gifts <= kMostGifts; ++gifts) {
        // The row goes into `giftRows_` before it leaves its parent, so that a reference still
        // holds it. The row for n gifts ends up at index n - 1.
        Node& row = find(fmt::format("Panel_Reward_{}", gifts));
        giftRows_.push_back(row);
        row.removeFromParent();
    }
    for (int card = 1; card <= kCards; ++card) {
        find(fmt::format("Image_Store_{}", card))
            .find("Button_buy")
            .onClick(Sound::Close, guarded([this, card] { onBuyBtnEvent(card); }));
    }
}

void GoldStoreView::onRecvJsonMsg(const Json& packs) {
    packs_ = packs;
    updateStoreView();
}

// Stops at the shorter of cards and packs: two packs leave card 3 as it was, and a fourth pack is
// not shown.
void GoldStoreView::updateStoreView() {
    for (int card = 1; card <= kCards && card <= packs_.size(); ++card) {
        const Json pack = packs_[card - 1];
        Node& view = find(fmt::format("Image_Store_{}", card));
        // A missing field leaves the label's present text standing.
        if (pack["ybfightingmin"].present())
            view.find<Label>("Text_time").setString(pack["ybfightingmin"].asText());
        if (pack["needyb"].present())
            view.find<Label>("Text_price").setString("￥" + pack["needyb"].asText());
        // A new list replaces the card's gift row rather than stacking another on it.
        Node& gifts = view.find("node_gift");
        gifts.removeAllChildren();
        const Json list = pack["buygifts"];
        // Also guards the index below: 4 gifts take template 3, the last one, while 0 or 5 would
        // fall outside. The old row is already gone by then, so such a card shows no gifts.
        if (!list.isArray() || list.empty() || list.size() > kMostGifts) continue;
        Node& row = gifts.addChild(giftRows_[list.size() - 1]->clone());
        row.setPosition({});
        for (int slot = 1; slot <= list.size(); ++slot) {
            Node& holder = row.find(fmt::format("Panel_reward_{}", slot));
            holder.removeAllChildren();
            const Prize gift = Prize::from(list[slot - 1]);
            // A gift whose item the client does not know leaves its slot empty; the others keep
            // their places.
            if (LocalDataManager::getInstance().lookupItemInfo(gift.id))
                PrizeCell::showIn(holder, gift, {.side = 72});
        }
    }
}

// The buttons work whether or not a pack stands behind them, so with two packs a tap on card 3
// does nothing.
void GoldStoreView::onBuyBtnEvent(int card) {
    if (card > packs_.size()) return;
    const Json pack = packs_[card - 1];
    IAPManagerModel::getInstance().doAction_buy(pack["needyb"].asReal(), pack["itemid"].asInt());
}
