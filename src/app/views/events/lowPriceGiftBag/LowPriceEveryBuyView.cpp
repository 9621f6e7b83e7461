/*
 * Lists the daily packs from two pieces of data that may come in either order: the packs and their
 * purchase states. Each is taken from the player model's cache if held there and requested
 * otherwise, and later replies go through the same two methods. The states are kept in change_, to
 * be applied both when they arrive and when the rows are rebuilt. Sizes are derived from the
 * untouched row template and the frame's first height, so repeated rebuilds don't shrink anything
 * further.
 */
#include "app/views/events/lowPriceGiftBag/LowPriceEveryBuyView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Events.h"

namespace {

using enum LOW_FRICE_BUY_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_LOW_PRICE_BUY_EX;
enum BuyType { BindIngots = 0, Ingots = 1, Money = 2 };
enum Status { Buyable = 1, Bought = 2 };
constexpr int kShownRows = 3;
constexpr float kCellWidth = 90, kCellHeight = 80, kRowPitch = 90;

std::string rowName(const Json& idx) {
    return fmt::format("pack_{}", idx.asInt());
}

void showVipPrompt(int needVip) {
    MessageBoxView::showMessageBoxView(
        {.text = fmt::format("提升到皇族特权{}才可操作,是否前往提升皇族特权？", needVip),
         .buttonsInfo = cancelAndConfirm(unowned([] {
             postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL,
                        Json::object({{"isCloseOtherDlg", true}, {"panelID", PanelID::VIPPanel}}));
         }))});
}

}  // namespace

LowPriceEveryBuyView::LowPriceEveryBuyView() {
    setName("LowPriceEveryBuyView");
}

void LowPriceEveryBuyView::onOpen() {
    onReply(kModule, FUN_BASE_INFO, &LowPriceEveryBuyView::updateBaseInfoDisplay);
    onReply(kModule, FUN_CHG_INFO, &LowPriceEveryBuyView::updateChangeInfoDisplay);
    addLayout("csb/lowPriceBuy/lowPriceBuyView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    auto& list = find<ListView>("list_packs");
    // The layout's own row becomes the template. The reference must be taken before the list is
    // emptied, as it keeps the row alive after that.
    rowTemplate_ = list.find("row");
    list.removeAllItems();
    // Taken before the first rebuild, which may lower the frame.
    fullFrameHeight_ = find("panel_content").getContentSize().height;
    Label_setColorString(find<Label>("txt_desc"),
                         {{"每档礼包每日可购买 ", GameColorDefine::Color_6},
                          {"1", GameColorDefine::Green_1},
                          {" 次，超高性价比，", GameColorDefine::Color_6},
                          {" 不计入游戏内其它充值活动哦。", GameColorDefine::Green_1}});

    const OfferCache& cache = MainPlayerModelEx::getInstance().offers();
    if (const Json packs = cache.getLowPriceGiftBagConfigInfo(); packs.present()) {
        updateBaseInfoDisplay(packs);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    if (const Json change = cache.getLowPriceGiftBagChangeInfo(); change.present()) {
        updateChangeInfoDisplay(change);
    } else {
        JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    }
}

void LowPriceEveryBuyView::updateBaseInfoDisplay(const Json& packs) {
    auto& list = find<ListView>("list_packs");
    list.removeAllItems();
    const Size rowSize = rowTemplate_->getContentSize();
    // At most three cards set the list's width. Three cards of 200 with a margin of 10 make 620;
    // the max keeps the gap from going negative when there are no packs.
    const auto shown = static_cast<float>(std::min<size_t>(kShownRows, packs.size()));
    const float gaps = list.getItemsMargin() * std::max(shown - 1, 0.0f);
    // Award rows that no pack fills give their room back: the cards, the list and the frame close up.
    const float spare = spareAwardRoom(packs);
    const Size awardsSize = rowTemplate_->find("panel_awards").getContentSize();
    list.setContentSize({rowSize.width * shown + gaps, rowSize.height - spare});
    Node& frame = find("panel_content");
    frame.setContentSize({frame.getContentSize().width, fullFrameHeight_ - spare});
    for (const Json& pack : packs) {
        const Ref<Node> row = rowTemplate_->clone();
        row->setName(rowName(pack["idx"]));
        row->setContentSize({rowSize.width, rowSize.height - spare});
        // Must come before fillAwards, which places the cells down from this panel's top edge.
        row->find("panel_awards").setContentSize({awardsSize.width, awardsSize.height - spare});
        const int type = pack["buytype"].asInt();
        row->find<Label>("lab_num").setString(fmt::format("{}", pack["neednum"].asInt64()));
        auto& icon = row->find<Sprite>("img_money");
        icon.setVisible(type != Money);
        if (type != Money) icon.setPicture(type == BindIngots ? "ui_itm0921.png" : "ui_itm0920.png");
        row->find<Label>("lab_price")
            .setString(type == Money ? fmt::format("{} 元", pack["neednum"].asInt64())
                                     : fmt::format("{}", pack["neednum"].asInt64()));
        fillAwards(row->find("panel_awards"), pack["awards"]);
        // The handler has its own copy of the pack and buy is static, so a click needs nothing of
        // the view.
        row->find("btn_buy").onClick(Sound::Click, unowned([pack] { buy(pack); }));
        list.pushBackItem(row);
    }
    list.refreshView();
    doLayout();
    // Purchase states that came before the rows belong to them too.
    applyChangeInfo();
}

float LowPriceEveryBuyView::spareAwardRoom(const Json& packs) const {
    // Starts at 1 so that packs without awards still keep one line of room. The count goes through
    // Prize::listFrom, as fillAwards does, so it matches what is drawn.
    size_t most = 1;
    for (const Json& pack : packs) most = std::max(most, Prize::listFrom(pack["awards"]).size());
    // Rounds up: 3 awards need 2 lines, or 180 of height. In a panel of 270 that leaves 90 to give
    // back; a panel shorter than its lines gives back 0.
    const size_t lines = (most + 1) / 2;  // two awards a line
    const float room = rowTemplate_->find("panel_awards").getContentSize().height;
    return std::max(0.0f, room - static_cast<float>(lines) * kRowPitch);
}

void LowPriceEveryBuyView::fillAwards(Node& panel, const Json& awards) const {
    panel.removeAllChildren();
    const float top = panel.getContentSize().height;
    int k = 0;
    for (const Prize& prize : Prize::listFrom(awards)) {
        ++k;
        const int column = (k - 1) % 2;
        const int line = (k + 1) / 2;
        Ref<Node> cell = make<Node>();
        cell->setContentSize({kCellWidth, kCellHeight});
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition({kCellWidth * (static_cast<float>(column) + 0.5f),
                           top - kRowPitch * static_cast<float>(line - 1) - kCellHeight / 2});
        PrizeCell::showIn(*cell, prize, {.side = 72, .compare = false});
        panel.addChild(cell);
    }
}

void LowPriceEveryBuyView::buy(const Json& pack) {
    const int needVip = pack["needvip"].asInt();
    // Checked before the kind of price, so the level holds for money packs as well.
    if (MainPlayerModel::getInstance().getVipLevel() < needVip) return showVipPrompt(needVip);
    // Packs for either kind of ingots are bought by the click alone, without a question.
    if (pack["buytype"].asInt() != Money) {
        return JsonMsg_postToGameServer(kModule, FUN_CHG_BUY, Json::object({{"idx", pack["idx"]}}));
    }
    const int product = pack["rechargeid"].asInt();
    // A money pack already bought today isn't ordered again; the click then does nothing.
    if (IAPManagerModel::getTodayBuyItemCount(product) <= 0)
        IAPManagerModel::getInstance().doAction_buy(pack["neednum"].asReal(), product);
}

void LowPriceEveryBuyView::updateChangeInfoDisplay(const Json& change) {
    if (!change.isTable()) return;
    // Kept even when no row stands yet; updateBaseInfoDisplay applies it once there are rows.
    change_ = change;
    applyChangeInfo();
}

void LowPriceEveryBuyView::applyChangeInfo() {
    auto& list = find<ListView>("list_packs");
    for (const Json& flag : change_["btnflags"]) {
        Node* row = list.tryFind<Node>(rowName(flag["idx"]));
        if (!row) continue;
        const int status = flag["status"].asInt();
        // A status other than these two hides both the button and the mark.
        row->find("btn_buy").setVisible(status == Buyable);
        row->find("img_bought").setVisible(status == Bought);
    }
}
