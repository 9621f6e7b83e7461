/*
 * Lets the player pick owned auras as part payment for a higher one and sends the trade to the
 * server. The `isSel` flags of the candidates are the one source of truth: opening sets them
 * greedily, a tap changes one, and `updateValueChanged` derives the price, the affordability and
 * the request's item list from them. Confirming sends that list as last derived. The window stays
 * open until the server reports success, which also makes the shop refresh.
 */
#include "app/views/shops/shop/ExchangeLvUpView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/Resources.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/common/items/PrizeCell.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Shops.h"
#include "protocol/messages/Player.h"

namespace {

constexpr ModuleID kExtend = ModuleID::MODULE_ID_GAME_STORE_EXTEND;
constexpr int kAuraTradeIn = 1;

int64_t discountOf(int itemID) {
    return findExchangeInfo(itemID)["discountyb"].asInt64();
}

}  // namespace

ExchangeLvUpView::ExchangeLvUpView(int targetItemID, std::vector<TradeInCandidate> candidates)
    : targetItemID_(targetItemID), candidates_(std::move(candidates)) {
    setName("ExchangeLvUpView");
}

void ExchangeLvUpView::onOpen() {
    addLayout("csb/shop/guangHuanLvUp.csb");
    find<Label>("lab_target").setString(fmt::format("升级为：{}", itemNameOf(targetItemID_)));
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_confirm").onClick(Sound::Close, guarded(&ExchangeLvUpView::onConfirm));
    onReply(kExtend, EXCHANGE_INFO_FUNCID::FUNC_EXCHANGE_ITEM_WITHYB, &ExchangeLvUpView::onRecvJsonMsg);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &ExchangeLvUpView::intValueChanged);
    initExchangeGoods();
}

// The aura asked about must not be selected yet, or its discount would count twice. The comparison
// is strict, so something is left to pay: at a price of 1000 with 600 already credited, a discount
// of 300 fits, while one of 400 would reach 1000 and is refused.
bool ExchangeLvUpView::isCanSel(int itemID) const {
    int64_t credits = discountOf(itemID);
    for (const TradeInCandidate& candidate : candidates_) {
        if (candidate.isSel) credits += discountOf(candidate.itemId);
    }
    return credits < findExchangeInfo(targetItemID_)["buyneedyb"].asInt64();
}

void ExchangeLvUpView::initExchangeGoods() {
    auto& list = find<ListView>("list_goods");
    list.removeAllItems();
    for (size_t index = 0; index < candidates_.size(); ++index) {
        // Greedy: each aura goes while it still fits under the price.
        candidates_[index].isSel = isCanSel(candidates_[index].itemId);
        Node& row = list.pushBackItem(loadLayout("csb/shop/lvUpItem.csb"));
        // The name has to be set before `fillRow`, which finds the row by it; names count from 1,
        // indexes from 0.
        row.setName(fmt::format("row_{}", index + 1));
        const int at = static_cast<int>(index);
        row.find("btn_discount").onClick(guarded([this, at] { choose(at, true); }));
        row.find("btn_cancel").onClick(guarded([this, at] { choose(at, false); }));
        fillRow(at);
    }
    updateValueChanged();
}

void ExchangeLvUpView::fillRow(int index) {
    const TradeInCandidate& candidate = candidates_[index];
    Node& row = find(fmt::format("row_{}", index + 1));
    const Json entry = findExchangeInfo(candidate.itemId);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(candidate.itemId);
    Label& name = row.find<Label>("lab_name");
    name.setString(itemNameOf(candidate.itemId));
    // An item the static data does not know is drawn in the colour of quality 0.
    name.setTextColor(EquipColor(item ? item->getQuality() : 0));
    row.find<Label>("lab_discount").setString(entry["discountyb"].asText());
    PrizeCell::showIn(row.find("node_icon"), {.id = candidate.itemId, .bind = entry["bind"].asInt(1) != 0},
                      {.side = 75});
    row.find("panel_selected").setVisible(candidate.isSel);
    row.find("panel_unSelected").setVisible(!candidate.isSel);
}

void ExchangeLvUpView::choose(int index, bool chosen) {
    TradeInCandidate& candidate = candidates_[index];
    // Only adding can break the price limit, so taking an aura back is not checked.
    if (chosen && !isCanSel(candidate.itemId)) return showTip("选择失败，折价价格已超过物品价值！");
    candidate.isSel = chosen;
    fillRow(index);
    updateValueChanged();
}

// Rebuilds the list and the sum from nothing each time, so they cannot drift from the flags. It
// has to run after every change of a flag and whenever the player's ingots change.
void ExchangeLvUpView::updateValueChanged() {
    int64_t credits = 0;
    sendData_ = Json::array();
    for (const TradeInCandidate& candidate : candidates_) {
        if (!candidate.isSel) continue;
        credits += discountOf(candidate.itemId);
        sendData_.push(Json::object({{"recogid", candidate.RecogId}, {"pos", candidate.pos}}));
    }
    price_ = findExchangeInfo(targetItemID_)["buyneedyb"].asInt64() - credits;
    // Selections admitted by `isCanSel` leave at least 1 to pay for a target with a price.
    // Otherwise the label and `enoughYb_` keep their last values.
    if (price_ <= 0) return;
    Label& label = find<Label>("lab_price");
    label.setString(std::to_string(price_));
    // Bound ingots do not count here.
    enoughYb_ = price_ <= player_getResCount(CommonItemID::CI_ID_YB);
    label.setTextColor(enoughYb_ ? TextColor::cl_white : TextColor::cl_red);
}

void ExchangeLvUpView::intValueChanged(const SM_IntValueChanged& change) {
    // The message can concern other objects, so the player's own id is checked first.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == IntValueType::INTVALUE_GAMEGOLD) updateValueChanged();
}

void ExchangeLvUpView::onConfirm() {
    // The window and its selection stay, so the player can get ingots and confirm again.
    if (!enoughYb_) return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    JsonMsg_postToGameServer(
        kExtend, EXCHANGE_INFO_FUNCID::FUNC_EXCHANGE_ITEM_WITHYB,
        Json::object(
            {{"exchangeType", kAuraTradeIn}, {"targItemId", targetItemID_}, {"exchangeItems", sendData_}}));
}

void ExchangeLvUpView::onRecvJsonMsg(const Json& reply) {
    // Any other code leaves the window open with its selection.
    if (reply["retcode"].asInt() != 1) return;
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_KIV_UPDATA_SHOP);
    close();
}
