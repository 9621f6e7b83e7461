/*
 * Shows the rune exchange's offers and sends the purchase of one of them. Opening draws from the
 * list the player model already holds, or asks the server for it and draws when the reply arrives.
 * Drawing rebuilds the rows and collects their price labels in prices_; updateCellInfo then
 * colours those labels against what the player owns, both after a rebuild and after a successful
 * purchase, which leaves the rows standing.
 */
#include "app/views/forging/runes/RunesChangeView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/RuneCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Forging.h"

namespace {

using enum RUNE_SHOP_FUNC_ID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_RUNE_SHOP;
constexpr float kPriceScale = 0.6f, kTopScale = 0.8f;

// Picture 57 gives itm0057.png, and an unknown item falls back to itm0000.png.
std::string pictureOf(int itemID) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    return fmt::format("itm{:04}.png", item ? item->getPicID() : 0);
}

}  // namespace

void RunesChangeView::onOpen() {
    addLayout("csb/runes/RunesChangeView.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    // The listener is in place before the request below is posted, so the reply finds its handler.
    onReply(kModule, &RunesChangeView::onRecvJsonMsg);
    const Json held = MainPlayerModelEx::getInstance().runes().getRuneShopList();
    if (!held.empty()) {
        showAllRuneShopItemView(held);
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_SHOW_RUNE_SHOP_LIST);
    }
}

void RunesChangeView::onRecvJsonMsg(FuncID function, const Json& data) {
    if (function == FUNC_SHOW_RUNE_SHOP_LIST) {
        // The list is read back from the model and not from the reply, so both ways of opening
        // draw from the same source.
        const Json held = MainPlayerModelEx::getInstance().runes().getRuneShopList();
        if (!held.empty()) showAllRuneShopItemView(held);
    } else if (function == FUNC_BUY_RUNE && data["retcode"] == 1) {
        updateCellInfo();
    }
}

void RunesChangeView::showAllRuneShopItemView(const Json& list) {
    if (list.empty()) return;
    auto& rows = find<ListView>("list_offers");
    rows.removeAllItems();
    // prices_ holds references to labels of the rows just removed, so it has to be emptied
    // together with the list.
    prices_.clear();
    Node* row = nullptr;
    for (int index = 0; index < list.size(); ++index) {
        const Json offer = list[index];
        // An even index starts a row and hides its second cell until an odd index fills it. With 3
        // offers, index 2 opens the second row, whose cell_2 stays hidden.
        if (index % 2 == 0) {
            row = &rows.pushBackItem(loadLayout("csb/runes/RuneShopRow.csb"));
            row->find("cell_2").setVisible(false);
        }
        Node& cell = row->find(index % 2 == 0 ? "cell_1" : "cell_2");
        cell.setVisible(true);
        const int itemID = offer["itemid"].asInt();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // The frame pictures are numbered one above the item's quality: quality 2 takes picture 3,
        // and an unknown item takes picture 1.
        cell.find<Sprite>("img_quality")
            .setPicture(fmt::format("ui_common_img_equipQuality_{}.png", item ? item->getQuality() + 1 : 1));
        auto& icon = cell.find<Sprite>("img_icon");
        icon.setPicture(pictureOf(itemID));
        icon.onClick(Sound::Click,
                     unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
        cell.find<RichText>("lab_name")
            .setString(fmt::format("<font color='{}'>{}</font><font color='{}'>  Lv.{}</font>",
                                   c4bToHexStr(EquipColor(item ? item->getQuality() : 0)),
                                   RichText::escape(item ? item->getName() : ""),
                                   c4bToHexStr(GameColorDefine::Color_5), offer["runelv"].asInt()));
        const int priceID = offer["needitemid"].asInt();
        auto& priceIcon = cell.find<Sprite>("img_price");
        priceIcon.setPicture(pictureOf(priceID));
        priceIcon.setScale(kPriceScale);
        auto& price = cell.find<Label>("lab_price");
        price.setString(fmt::format("X {}", offer["needitemnum"].asInt64()));
        prices_.push_back({price, priceID, offer["needitemnum"].asInt64()});
        // The handler runs long after the loop has moved on, so it keeps this offer's own idx to
        // send back to the server.
        cell.find("btn_exchange").onClick(Sound::Click, unowned([idx = offer["idx"]] {
                                              JsonMsg_postToGameServer(
                                                  kModule, FUNC_BUY_RUNE,
                                                  Json::object({{"num", 1}, {"idx", idx}}));
                                          }));
        // Each offer overwrites this, so the counter at the top shows the material of the last
        // one.
        topItemID_ = priceID;
    }
    updateCellInfo();
}

void RunesChangeView::updateCellInfo() {
    for (const Price& price : prices_) {
        // Owning exactly the price is enough: against a price of 5, owning 5 stays white and
        // owning 4 turns red.
        price.label->setTextColor(player_getResCount(price.itemID) < price.count ? Color::Red : Color::White);
    }
    auto& top = find<Sprite>("img_topPrice");
    top.setPicture(pictureOf(topItemID_));
    top.setScale(kTopScale);
    find<Label>("lab_owned").setString(std::to_string(player_getResCount(topItemID_)));
}
