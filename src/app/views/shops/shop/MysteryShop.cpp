/*
 * Draws the shop from the last state the server sent and sends the player's purchases and
 * refreshes back. A reply is kept in `state_` and drawn by `commodityInfo`, which fills `offers_`
 * and the cells in step and then selects one of them. Changes of currency or tokens redraw from
 * the kept state without touching the countdown. When the countdown has run out, the state is
 * asked for again, and the reply starts the next one. Nothing is deducted or removed here; the
 * view waits for the server's answer.
 */
#include "app/views/shops/shop/MysteryShop.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/Resources.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/shops/shop/PriceShortage.h"
#include "app/views/shops/shop/RefreshPrice.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Shops.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum RANDOM_SHOP_FUNCID;
constexpr ModuleID kShop = ModuleID::MODULE_ID_RANDOM_SHOP;
constexpr float kCellWidth = 272, kCellHeight = 128;

/// Bound ingots are paid with unbound ones too.
int64_t heldOf(int itemID) {
    // The negated id asks for the count of both kinds together; other currencies are counted under
    // their own id.
    return player_getResCount(itemID == CommonItemID::CI_ID_BindYB ? -itemID : itemID);
}

void showIcon(Sprite& sprite, int itemID) {
    // For an item without a name the sprite keeps the picture it had.
    if (!itemNameOf(itemID).empty()) sprite.setPicture(itemPictureOf(itemID));
}

std::string cellName(int index) {
    return fmt::format("cell_{}", index);
}

}  // namespace

MysteryShop::MysteryShop(bool closeOnMainScene) : Window({.closesOnGotoMainScene = closeOnMainScene}) {
    setName("MysteryShop");
}

void MysteryShop::onOpen() {
    Audio::getInstance().playEffect("sound/CS6.mp3");
    addLayout("csb/shop/mysteryShop.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_refresh").onClick(guarded(&MysteryShop::onRefresh));
    find("btn_buy").onClick(guarded(&MysteryShop::onBuy));
    // Hidden until an offer has been selected, which needs the first reply.
    find("btn_buy").setVisible(false);
    find("lab_bindTip").setVisible(false);
    showMaterials();
    JsonMsg_postToGameServer(kShop, FUNC_SHOP_INFO);
    onReply(kShop, FUNC_SHOP_INFO, &MysteryShop::onRecv_JsonMsg);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &MysteryShop::intValueChanged);
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE})
        onLocal<LM_ItemChanged>(id, &MysteryShop::itemInfoChange);
}

void MysteryShop::onClose() {
    // The server is told whenever the window closes, whichever way that came about.
    JsonMsg_postToGameServer(kShop, FUNC_CLOSE_WIN);
}

void MysteryShop::showMaterials() {
    find<Label>("lab_tokens")
        .setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_SHUAXINGLIN)));
    find<Label>("lab_souls").setString(game_convertCount(player_getResCount(CommonItemID::CI_ID_JIANGHUN)));
}

void MysteryShop::onRecv_JsonMsg(const Json& state) {
    // The reply ends the refresh lock early, so the timer that would have ended it is no longer
    // needed. This comes before the check of the reply, so that an unusable one releases the
    // button too.
    unlock_.cancel();
    find<Button>("btn_refresh").setTouchEnabled(true);
    if (!state.isObject()) return;
    // The view keeps its own copy, because later redraws come from it long after the reply has
    // been handled.
    state_ = state.clone();
    commodityInfo(state_, true);
}

// `fresh` must be true only for a state just received: the `leftsecond` of a kept state is out of
// date, and using it would set the clock back.
void MysteryShop::commodityInfo(const Json& state, bool fresh) {
    Label& times = find<Label>("lab_refreshTimes");
    times.setString(fmt::format("{}/{}", state["lefttimes"].asInt(), state["maxtimes"].asInt()));
    times.setTextColor(state["lefttimes"].asInt() == 0 ? GameColorDefine::Red : TextColor::cl_white);

    if (fresh) {
        countdown_.cancel();
        left_ = state["leftsecond"].asInt64();
        // A state that arrives with no time left counts as having shown zero already, so the first
        // tick asks again.
        reachedZero_ = left_ <= 0;
        find<Label>("lab_time").setString(Time_sencondToHHMMSS(std::max<int64_t>(left_, 0)));
        countdown_ = every(1, guarded(&MysteryShop::tick));
    }
    showMaterials();

    // The first price that the player can pay, else the last, in red.
    if (const Json cost = refreshPriceOf(state["needitems"]); cost.present()) {
        showIcon(find<Sprite>("img_refreshIcon"), cost["id"].asInt());
        Label& price = find<Label>("lab_refreshPrice");
        price.setString(fmt::format("X{}", cost["num"].asInt64()));
        price.setTextColor(heldOf(cost["id"].asInt()) >= cost["num"].asInt64() ? TextColor::cl_white
                                                                               : GameColorDefine::Red);
    }

    Node& goods = find("panel_goods");
    goods.removeAllChildren();
    offers_ = Json::array();
    for (const Json offer : state["items"]) {
        // The limit counts offers kept, not offers read: if the second of seven is unknown, the
        // seventh still gets a cell.
        if (offers_.size() == kMostOffers) break;
        if (!itemNameOf(offer["id"].asInt()).empty()) offers_.push(offer);
    }
    const Size area = goods.getContentSize();
    for (int index = 1; index <= offers_.size(); ++index) {
        Node& cell = goods.addChild(loadLayout("csb/common/SingleShopItem.csb"));
        cell.setName(cellName(index));
        // Fills two columns row by row around the panel's centre. Offer 1 lands 136 to the left
        // and 128 above, offer 4 lands 136 to the right at the middle height, and offer 6 lands
        // 136 to the right and 128 below.
        const int column = (index - 1) % 2, row = (index - 1) / 2;
        cell.setAnchorPoint(Anchor::Center);
        cell.setPosition(
            {area.width / 2 + (column - 0.5f) * kCellWidth, area.height / 2 + (1 - row) * kCellHeight});
        showCommodity(cell, offers_[index - 1]);
        cell.onClick(Sound::Close, guarded([this, index] { select(index); }));
    }
    // `onBuy` clears the flag, so the state that follows a purchase keeps the selected place; a
    // refresh or the end of the countdown sets it, and the first offer is selected again. A
    // shorter list also falls back to the first.
    if (resetSelection_ || selected_ > offers_.size()) selected_ = 1;
    // The cells are new, so the mark and the details have to be set again even when the number is
    // unchanged.
    select(selected_);
}

void MysteryShop::showCommodity(Node& cell, const Json& offer) {
    const int itemID = offer["id"].asInt(), needs = offer["needid"].asInt();
    const int64_t former = offer["srcnum"].asInt64(), price = offer["neednum"].asInt64();
    const bool canBuy = offer["canbuy"].asBool();
    cell.find<Label>("lab_srcPrice").setString(std::to_string(former));
    showIcon(cell.find<Sprite>("img_srcIcon"), needs);
    showIcon(cell.find<Sprite>("img_priceIcon"), needs);
    // Whole-number division rounds down: a price of 150 against a former 200 gives 1500 / 200,
    // shown as 7. The check on `former` also keeps the division from meeting 0.
    if (former > 0) cell.find<Label>("lab_rate").setString(fmt::format("{}折", price * 10 / former));
    // Relies on `commodityInfo` having dropped offers whose item has no name; the result is used
    // without a null check.
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    Label& name = cell.find<Label>("lab_name");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    Label& priceText = cell.find<Label>("lab_price");
    priceText.setString(std::to_string(price));
    priceText.setTextColor(heldOf(needs) < price ? GameColorDefine::MysteryShop : TextColor::cl_white);

    cell.find("panel_price").setVisible(canBuy);
    cell.find("lab_limit").setVisible(!canBuy);
    // The former price needs an offer that can be bought; otherwise the limit label stands in
    // place of the prices.
    for (const char* part : {"panel_srcPrice", "line_srcPrice", "img_discount"})
        cell.find(part).setVisible(canBuy && former > 0);
    PrizeCell::showIn(cell.find("node_icon"), {.id = itemID, .num = offer["num"].asInt64()}, {.side = 80});
}

void MysteryShop::select(int index) {
    if (index < 1 || index > offers_.size()) return;
    // The old cell may be gone after a redraw with fewer offers, hence `tryFind`. Unmarking comes
    // before marking, so selecting the same offer again leaves it marked.
    if (Node* before = find("panel_goods").tryFind(cellName(selected_)))
        before->find("panel_selected").setVisible(false);
    selected_ = index;
    find(cellName(index)).find("panel_selected").setVisible(true);
    showSeledShopItemInfo();
}

void MysteryShop::showSeledShopItemInfo() {
    // `offers_` counts from 0 and the selection from 1; a selection past the end gives an absent
    // offer, for which the details are cleared.
    const Json offer = selected_ <= offers_.size() ? offers_[selected_ - 1] : Json();
    find("btn_buy").setVisible(offer.present());
    find("lab_bindTip").setVisible(offer["needid"].asInt() == CommonItemID::CI_ID_BindYB);
    find("node_detailIcon").removeAllChildren();
    if (offer.absent()) {
        find<Label>("lab_detailName").setString("");
        find<Label>("lab_detailDesc").setString("");
        find<Label>("lab_detailPrice").setString("");
        return;
    }
    const int itemID = offer["id"].asInt(), needs = offer["needid"].asInt();
    const int64_t price = offer["neednum"].asInt64();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    Label& name = find<Label>("lab_detailName");
    name.setString(item->getName());
    name.setTextColor(EquipColor(item->getQuality()));
    // The extended description is preferred, and the plain one serves where it is empty.
    find<Label>("lab_detailDesc").setString(item->getDesEx().empty() ? item->getDes() : item->getDesEx());
    showIcon(find<Sprite>("img_detailPriceIcon"), needs);
    Label& priceText = find<Label>("lab_detailPrice");
    priceText.setString(std::to_string(price));
    priceText.setTextColor(heldOf(needs) < price ? GameColorDefine::MysteryShop : TextColor::cl_white);
    // Only the server's word disables the button. A lack of money leaves it enabled, so that a tap
    // can lead to the box that says what is short.
    find<Button>("btn_buy").setEnabled(offer["canbuy"].asBool());
    PrizeCell::showIn(find("node_detailIcon"), {.id = itemID, .num = offer["num"].asInt64()}, {.side = 86});
}

void MysteryShop::onBuy() {
    // Set before any check, so even a purchase that is not sent makes later redraws keep the
    // selection.
    resetSelection_ = false;
    Audio::getInstance().playEffect(Sound::Click);
    if (selected_ > offers_.size()) return;
    const Json offer = offers_[selected_ - 1];
    const int needs = offer["needid"].asInt();
    if (heldOf(needs) < offer["neednum"].asInt64()) {
        find<Label>("lab_detailPrice").setTextColor(GameColorDefine::MysteryShop);
        return currencyNotEnouth(needs);
    }
    // The offer's own `idx` is sent, not its place in the grid, since skipped offers can make the
    // two differ.
    JsonMsg_postToGameServer(kShop, FUNC_BUY_ITEM, Json::object({{"idx", offer["idx"]}}));
}

void MysteryShop::currencyNotEnouth(int itemID) {
    showPriceShortage(itemID, "您的元宝不足，是否前往获取？");
}

void MysteryShop::onRefresh() {
    Button& button = find<Button>("btn_refresh");
    // Locked until any state arrives or two seconds pass, whichever is first, so repeated taps do
    // not send a string of refreshes.
    button.setTouchEnabled(false);
    Audio::getInstance().playEffect(Sound::Click);
    resetSelection_ = true;
    JsonMsg_postToGameServer(kShop, FUNC_REFRESH_SHOP);
    unlock_ = after(2, guarded([this] { find<Button>("btn_refresh").setTouchEnabled(true); }));
}

void MysteryShop::tick() {
    // The query goes out a tick after the countdown has shown zero.
    if (left_ > 0) --left_;
    find<Label>("lab_time").setString(Time_sencondToHHMMSS(std::max<int64_t>(left_, 0)));
    // From 2 seconds left, the first tick shows 1, the second shows 0 and only sets
    // `reachedZero_`, and the third passes this test and sends the query.
    if (left_ > 0 || !reachedZero_) {
        reachedZero_ = left_ <= 0;
        return;
    }
    // Stopped so that a single query goes out; the countdown starts again with the next usable
    // state.
    countdown_.cancel();
    resetSelection_ = true;
    JsonMsg_postToGameServer(kShop, FUNC_SHOP_INFO);
}

void MysteryShop::intValueChanged(const SM_IntValueChanged& change) {
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_GAMEGOLD &&
        change.getType() != IntValueType::INTVALUE_BINDGAMEGOLD)
        return;
    showMaterials();
    // Whether a price is shown as payable depends on what the player holds, so the offers are
    // drawn again, not just the counters.
    if (state_.present()) commodityInfo(state_, false);
}

void MysteryShop::itemInfoChange(const LM_ItemChanged& change) {
    // The message carries a bag position, and nothing may lie there by now.
    const Ref<ItemInfo> item = MainPlayerModel::getInstance().getBagItemInfoWithPos(change.getPos());
    if (!item) return;
    const int itemID = item->getItemID();
    // Changes of other bag items are ignored, which spares rebuilding the cells for each item
    // picked up.
    if (itemID != CommonItemID::CI_ID_SHUAXINGLIN && itemID != CommonItemID::CI_ID_JIANGHUN) return;
    showMaterials();
    if (state_.present()) commodityInfo(state_, false);
}
