/*
 * Shows the current batch of an auction and turns a press on a lot into a bid dialog or a direct
 * purchase. The base reply is stored and followed by a request for the change; each change selects
 * a batch, merges holder, price and status into its lots and rebuilds the list. Row buttons carry
 * just the lot's id, and onLotPressed looks the lot up again in lots_, so it acts on the latest
 * merged price and status. Purchases are posted from here, while for a bid the id and the least
 * amount go to AuctionBidDialog.
 */
#include "app/views/events/limitActivity/kuaFuAuctionView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Placeholders.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/events/limitActivity/AuctionBidDialog.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Events.h"

namespace {

using enum ALLAREA_AUCTION_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ALLAREA_AUCTION;
constexpr int kSlots = 3;

/// What a lot's status shows: its button, whether it takes a press, and the captions before the holder and
/// the price (null keeps the row's own).
struct LotLook {
    int status;
    const char* button;
    bool enabled;
    const char* owner;
    const char* price;
};

// Statuses 1 and 4 are the ones with an enabled button, and they are also the ones onLotPressed
// acts on. A new status that takes presses needs an entry here and a branch there.
constexpr LotLook kLooks[] = {
    {1, "竞  价", true, "最高叫价者：", "叫价金额："}, {2, "已竞价", false, "最高叫价者：", "叫价金额："},
    {3, "正在处理", false, nullptr, nullptr},          {4, "加价购买", true, "购买者：", "加价购买："},
    {5, "已购买", false, "购买者：", "加价购买："},
};

// Null for a status outside the table; drawLot then leaves the button and captions as the row
// template has them.
const LotLook* lookOf(const Json& status) {
    for (const LotLook& look : kLooks) {
        if (status == look.status) return &look;
    }
    return nullptr;
}

}  // namespace

void kuaFuAuctionView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("limitTimeActivity/kuaFuAuction");
    rowTemplate_ = loadLayout("limitTimeActivity/auctionCell");
    onReply(kModule, FUNC_ID_SEND_BASECONFIG, &kuaFuAuctionView::showBaseInfo);
    onReply(kModule, FUNC_ID_SEND_CHANGEINFO, &kuaFuAuctionView::updateView);
    bindClick("btn_help",
              guarded([this] { RuleInfoView::showRuleInfoView(baseInfo_["RuleDesc"].asText()); }));
    // Both stay hidden until the first change tells which phase is running.
    find("lab_tip").setVisible(false);
    find("lab_countdown").setVisible(false);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
}

Json kuaFuAuctionView::getBaseItemListById(const Json& auctionID) const {
    for (const Json& batch : baseInfo_["AuctionItemList"]) {
        // A batch with the right id but no proper list is passed over, and the search goes on.
        if (batch["auctionID"] == auctionID && batch["itemList"].isArray()) return batch["itemList"];
    }
    return Json::array();
}

void kuaFuAuctionView::showBaseInfo(const Json& base) {
    if (!base.isTable()) return;
    // The stored batches are copies, so that merging a change into them leaves the reply as it came.
    baseInfo_ = base.clone();
    fillWithMarkup(find("panel_desc"), base["ActivityDesc"].asText(), WordFonts::littleBigSize);
    fillWithMarkup(find("panel_time"), base["TimeDesc"].asText(), WordFonts::littleBigSize);
    // The old rows belong to the previous base. The list stays empty until the change requested
    // below arrives.
    find<ListView>("list_lots").removeAllItems();
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_CHANGEINFO);
}

void kuaFuAuctionView::updateView(const Json& change) {
    if (!change.isTable()) return;
    const int phase = change["CurrStatus"].asInt();
    // Phase 0 shows only its own panel; any other value shows the tip, the countdown and the lots
    // instead.
    find("panel_phase").setVisible(phase == 0);
    auto& tip = find<Label>("lab_tip");
    auto& countdown = find<Label>("lab_countdown");
    auto& list = find<ListView>("list_lots");
    for (Node* shown : {static_cast<Node*>(&tip), static_cast<Node*>(&countdown), static_cast<Node*>(&list)})
        shown->setVisible(phase != 0);
    if (phase == 1) tip.setString("距离竞价结束还有：");
    if (phase == 3) tip.setString("距离追加购买结束还有：");
    // A negative rest counts as 0. The countdown is set anew by each change, also while it is
    // hidden.
    CountdownLabel::start(countdown, std::max<int64_t>(change["LeftSeconds"].asInt64(), 0));

    // The list is the one inside baseInfo_, so values merged below stay there and are still
    // present when the next change brings no record for a lot.
    lots_ = getBaseItemListById(change["CurrAuctionID"]);
    // A lot without its record keeps what it had.
    const Json info = change["AuctionInfo"];
    // Lots and records are paired by position, so both lists need the same order. With five lots
    // and three records, the first three are updated.
    for (int i = 0; i < lots_.size() && i < info.size(); ++i) {
        Json lot = lots_[i];
        for (const char* key : {"ownername", "curryb", "status"}) lot.set(key, info[i][key]);
    }
    list.removeAllItems();
    for (const Json& lot : lots_) {
        if (!lot.isObject()) continue;
        const Ref<Node> row = rowTemplate_->clone();
        row->setName(fmt::format("lot_{}", lot["id"].asInt()));
        drawLot(*row, lot);
        list.pushBackItem(row);
    }
    list.refreshView();
}

void kuaFuAuctionView::drawLot(Node& row, const Json& lot) {
    row.find<Label>("lab_owner").setString(lot["ownername"].asText());
    auto& price = row.find<Label>("lab_price");
    const int64_t current = lot["curryb"].asInt64();
    price.setNumber(current);
    // Red marks a price above the player's balance when the row is drawn. A price equal to the
    // balance still counts as affordable.
    price.setTextColor(current <= MainPlayerModel::getInstance().getYBNum() ? GameColorDefine::Price
                                                                            : TextColor::cl_red);
    const std::vector<Prize> items = Prize::listFrom(lot["biditem"]);
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& place = row.find(fmt::format("item_{}", slot + 1));
        // Unused slots are hidden, and items after the third are not shown.
        place.setVisible(slot < static_cast<int>(items.size()));
        if (slot < static_cast<int>(items.size())) PrizeCell::showIn(place, items[slot], {.side = 56});
    }
    auto& button = row.find<Button>("btn_bid");
    const LotLook* look = lookOf(lot["status"]);
    if (look) {
        button.setTitleText(look->button);
        button.setEnabled(look->enabled);
        button.setBright(look->enabled);
        if (look->owner) row.find<Label>("lab_ownerCaption").setString(look->owner);
        if (look->price) row.find<Label>("lab_priceCaption").setString(look->price);
    }
    // The id is copied because the lot reference does not outlive the drawing; price and status
    // are left to be read at the press.
    button.onClick(Sound::Click, guarded([this, id = lot["id"]] { onLotPressed(id); }));
}

void kuaFuAuctionView::onLotPressed(const Json& id) {
    // An id that is no longer in the batch leaves this absent, and the status test below ends the
    // press.
    Json lot;
    for (const Json& each : lots_) {
        if (each["id"] == id) lot = each;
    }
    const int64_t current = lot["curryb"].asInt64();
    const int status = lot["status"].asInt();
    // Tested ahead of the purse, so a press on a lot that cannot be bought never brings up the
    // dialog about missing currency.
    if (status != 1 && status != 4) return;
    // The purse as it is now: a recharge since the list was drawn counts.
    if (MainPlayerModel::getInstance().getYBNum() < current)
        return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    // At a price of 100 the dialog receives 110 as the least bid. Status 4 goes on to buy at the
    // price as it stands and sends only the id.
    if (status == 1) return onAddPriceClicked(id, current + kBidStep);
    JsonMsg_postToGameServer(kModule, FUNC_ID_DO_ADVANCE_BUY, Json::object({{"id", id}}));
}

void kuaFuAuctionView::onAddPriceClicked(const Json& id, int64_t least) {
    UIRootView::addGeneralView(make<AuctionBidDialog>(id, least));
}
