/*
 * Draws the shop from two replies that belong together: the goods list is only stored, and the
 * purchase counts trigger the drawing, so the goods must be in place before the counts come. The
 * tables are joined by idx, which is also what a purchase sends, while showIndex_ is the 1-based
 * position of the selected goods in the list. Clicking a cell sets showIndex_ and fills the detail
 * panel, whose stepper holds the count that showCost prices and buy sends. Each counts reply
 * redraws the cells and the selected detail, which puts the count back to 1.
 */
#include "app/views/bosses/Arena/CreditShopView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Bosses.h"
#include "protocol/messages/Player.h"

namespace {

using enum CREDIT_SHOP_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_CREDIT_SHOP;
constexpr std::string_view kSound = "sound/104.mp3";

std::string slotName(int slot) {
    return fmt::format("goods_{}", slot);
}

Ref<ItemInfo> itemOf(const Json& goods) {
    return LocalDataManager::getInstance().lookupItemInfo(goods["id"].asInt());
}

}  // namespace

void CreditShopView::onEnter() {
    onReply(kModule, FUNC_ACK_SHOP_BASEINFO, guarded([this](const Json& goods) {
                if (goods.isArray()) shopItemInfoTable_ = goods;
            }));
    onReply(kModule, FUNC_ACK_SHOP_BUYINFO, guarded([this](const Json& counts) {
                if (!counts.isArray()) return;
                buyLimitInfoTable_ = counts;
                // Opens the way for buy, which sends nothing before the purchase counts have come.
                drawn_ = true;
                updateShopItemInfo();
            }));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &CreditShopView::onIntValueChanged);
    JsonMsg_postToGameServer(kModule, FUNC_QUERY_SHOP_INFO);

    addLayout("csb/Arena/CreditShopViewNew.csb");
    for (int slot = 1; slot <= MAXSHOPITEMCNT; ++slot) {
        Node& place = find(slotName(slot));
        Node& cell = place.addChild(loadLayout("csb/common/SingleShopItem3.csb"));
        cell.setName("cell");
        // Each place stays hidden until updateShopItemInfo knows how many goods there are.
        place.setVisible(false);
    }
    showCredit(MainPlayerModel::getInstance().getCreditPoint());
    find("panel_detail").setVisible(false);
    find("btn_buy").onClick(kSound, guarded(&CreditShopView::buy));
}

Json CreditShopView::getBuyInfoByIdx(int idx) const {
    return buyLimitInfoTable_.findBy("idx", idx);
}

int CreditShopView::remaining(int idx) const {
    return getBuyInfoByIdx(idx)["buycount"].asInt();
}

// The list is empty until the goods arrive, so buy tests the result with isObject before using it.
Json CreditShopView::selectedGoods() const {
    return shopItemInfoTable_[showIndex_ - 1];
}

void CreditShopView::updateShopItemInfo() {
    int position = 0;
    for (const Json goods : shopItemInfoTable_) {
        if (++position > MAXSHOPITEMCNT) break;
        // The open detail is refreshed with the cells, as its purchases left may have changed.
        if (position == showIndex_) showItemDetail(goods);
        Node& place = find(slotName(position));
        const Ref<ItemInfo> item = itemOf(goods);
        if (!item) continue;
        Node& cell = place.find("cell");
        cell.onClick(kSound, guarded([this, position, goods] {
                         // Set before the detail is drawn, because showCost finds its price
                         // through selectedGoods, which reads showIndex_.
                         showIndex_ = position;
                         showItemDetail(goods);
                     }));
        auto& name = cell.find<Label>("lab_name");
        name.setString(item->getName());
        name.setTextColor(EquipColor(item->getQuality()));
        cell.find<Label>("lab_price").setNumber(goods["needitemnum"].asInt64());
        const bool soldOut = remaining(goods["idx"].asInt()) <= 0;
        cell.find("lab_limit").setVisible(soldOut);
        cell.find("panel_price").setVisible(!soldOut);
        Node& icon = cell.find("node_icon");
        // The cells outlive a redraw, so an old icon would stay under the new one.
        icon.removeAllChildren();
        ItemBriefInfo brief = ItemBriefInfo::of(item);
        brief.count = goods["num"].asInt64();
        icon.add<ItemBriefInfoView>(brief).onClick(
            unowned([id = item->getItemID()] { ServerItemInfoView::showServerItemInfoView(id, true); }));
    }
    for (int slot = 1; slot <= MAXSHOPITEMCNT; ++slot) {
        // With 5 goods, places 1 to 5 show and 6 to 8 hide. With 10, all eight show and the last
        // two goods are left out by the loop above.
        find(slotName(slot)).setVisible(slot <= static_cast<int>(shopItemInfoTable_.size()));
    }
}

void CreditShopView::showItemDetail(const Json& goods) {
    const int idx = goods["idx"].asInt();
    for (int slot = 1; slot <= MAXSHOPITEMCNT; ++slot) {
        find(slotName(slot) + "/cell/panel_selected").setVisible(slot == idx);
    }
    Node& detail = find("panel_detail");
    detail.setVisible(true);
    const Ref<ItemInfo> item = itemOf(goods);
    Node& icon = detail.find("node_icon");
    icon.removeAllChildren();
    auto& name = detail.find<Label>("lab_name");
    auto& description = detail.find<Label>("lab_desc");
    if (item) {
        ItemBriefInfo brief = ItemBriefInfo::of(item);
        brief.count = goods["num"].asInt64(1);
        icon.add<ItemBriefInfoView>(brief);
        name.setString(item->getName());
        name.setTextColor(EquipColor(item->getQuality()));
        description.setString(item->getDesEx());
    } else {
        name.setString("");
        description.setString("");
    }
    const int left = remaining(idx);
    const std::string count =
        left == 0 ? "<font color='0xffff0000'>0</font>" : std::to_string(std::max(left, 0));
    detail.find<RichText>("lab_limit").setString(fmt::format("今日可买{}次", count));
    find<Button>("btn_buy").setEnabled(left > 0);
    // Made once: while the weak reference still finds the stepper, a later detail just sets its
    // range and count, so the buttons are not bound again.
    if (!stepper_.lock()) {
        // The steppers work only once goods are drawn, so they are made with the first detail.
        using enum CountStepper::Overshoot;
        CountStepper& stepper = CountStepper::over(find<Label>("lab_count"), 1, 1);
        stepper_ = &stepper;
        stepper.onCountChanged(guarded(&CreditShopView::showCost));
        stepper.bindStep(find("btn_sub10"), -10, Clamp);
        stepper.bindStep(find("btn_sub1"), -1, Ignore);
        stepper.bindStep(find("btn_add1"), 1, Ignore);
        stepper.bindStep(find("btn_add10"), 10, Clamp);
    }
    const auto stepper = stepper_.lock();
    // A negative count is sold out for the steppers too.
    stepper->setRange(1, std::max(left, 1));
    // Sold-out goods get the range 1 to 1, so the count still reads 1 and the disabled buy button
    // is what stops a purchase. With 5 left the range is 1 to 5.
    stepper->setCount(1);
    // Called outright because newly selected goods may have another price at the same count of 1.
    showCost(1);
}

// 0 means that no detail has been drawn yet; buy takes it as nothing to send.
int CreditShopView::buyItemCnt() const {
    const auto stepper = stepper_.lock();
    return stepper ? stepper->getCount() : 0;
}

void CreditShopView::showCost(int count) {
    // The 64-bit price widens the product, so it is not cut to 32 bits. 3 goods at 200 cost 600,
    // which is red with 500 points and white with exactly 600.
    const int64_t cost = count * selectedGoods()["needitemnum"].asInt64();
    auto& label = find<Label>("lab_cost");
    label.setNumber(cost);
    label.setTextColor(cost <= MainPlayerModel::getInstance().getCreditPoint() ? TextColor::cl_white
                                                                               : TextColor::cl_red);
}

void CreditShopView::buy() {
    const Json goods = selectedGoods();
    const int count = buyItemCnt();
    // The purchases left are not tested here; the buy button and the stepper's range, both set in
    // showItemDetail, keep the count within them.
    if (!drawn_ || count <= 0 || !goods.isObject()) return;
    // The same comparison as in showCost, so a cost above the balance gets the tip instead of a
    // request, and one equal to it is sent.
    if (count * goods["needitemnum"].asInt64() > MainPlayerModel::getInstance().getCreditPoint()) {
        return showTip("当前拥有声望不足！");
    }
    JsonMsg_postToGameServer(kModule, FUNC_BUY_ITEM,
                             Json::object({{"idx", goods["idx"].asInt()}, {"count", count}}));
}

void CreditShopView::showCredit(int64_t points) {
    find<Label>("lab_credit").setNumber(points);
}

void CreditShopView::onIntValueChanged(const SM_IntValueChanged& change) {
    // Changes of other objects, or of other values of the player, must not reach the credit label.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_CREDITPOINT) return;
    showCredit(change.getValue());
}
