/*
 * Runs the merging of bag pieces as a loop between the server and the bag. The opening query
 * brings the product, the number of pieces and the price; `showItemCompose` then counts the bag,
 * fills the slots and asks for the product's record, which `onItemInfoMsg` draws greyed. A
 * confirmed merge lights the product, plays an effect and comes back to `showItemCompose`, which
 * counts afresh. The loop ends when too few pieces are left and the window closes by itself.
 */
#include "app/views/common/items/ItemComposeView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/Button.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Character.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_BAGITEM_COMPOSE;
constexpr int kSlots = 5;
constexpr double kSecondsUntilClose = 2, kSecondsAfterEffect = 0.8;

/// The bag's pieces of one item that are bound, or that are not.
struct Stock {
    int64_t count = 0;
    Ref<ItemInfo> stack;
};

// Adds up all matching stacks but keeps only the last one as the picture: bound stacks of 3 and 4
// give a count of 7 and the second stack.
Stock stockOf(int itemID, bool bound) {
    Stock stock;
    for (const Ref<ItemInfo>& stack : MainPlayerModel::getInstance().getBagItemInfoVecWithItemID(itemID)) {
        if (stack->isBound() == bound) stock = {stock.count + stack->getPileCount(), stack};
    }
    return stock;
}

/// A tap on the icon opens the record's tooltip.
void showInSlot(Node& slot, const Ref<ItemInfo>& item) {
    slot.removeAllChildren();
    auto& icon = slot.addChild(Widget_ItemIcon::quickCreateEquipIcon(
        item, {{.quality = kFromItem, .icon = kFromItem, .bind = kFromItem}}));
    icon.centerInParent();
    icon.onClick(unowned([item] { ServerItemInfoView::showServerItemInfoView(item); }));
}

std::string slotName(int slot) {
    return fmt::format("Node_{}", slot);
}

}  // namespace

void ItemComposeView::onOpen() {
    addLayout("csb/common/ItemCompose.csb");
    find("Panel_GameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("Button_Close").onClick(Sound::Close, guarded([this] { close(); }));
    bindClick("Button_Cancel", guarded([this] { close(); }));
    bindClick("Button_Sure", &ItemComposeView::compose);
    find("Button_Help").onClick(Sound::Close, guarded([this] {
                                    if (!ruleInfo_.empty()) RuleInfoView::showRuleInfoView(ruleInfo_, this);
                                }));

    // The handlers are in place before the query goes out, so its reply finds them.
    onReply(kModule, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE_QUERY, &ItemComposeView::onQueryReply);
    onReply(kModule, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE, &ItemComposeView::onComposed);
    onNet<ItemInfo>(NetMsgID::SM_RESP_ITEMINFO, &ItemComposeView::onItemInfoMsg);
    JsonMsg_postToGameServer(kModule, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE_QUERY,
                             Json::object({{"itemid", piece_->getItemID()}}));
}

void ItemComposeView::onQueryReply(const Json& data) {
    destID_ = data["destid"].asInt();
    // At least one piece is needed: with a 0 here an empty bag would pass the check for enough
    // pieces and allow a merge.
    needNum_ = std::max(data["neednum"].asInt(), 1);
    needGoldNum_ = data["needgold"].asInt64();
    ruleInfo_ = data["tipinfo"].asText();
    showItemCompose();
}

void ItemComposeView::showItemCompose() {
    const Stock bound = stockOf(piece_->getItemID(), true), unbound = stockOf(piece_->getItemID(), false);
    // The preferred kind gives way once it has run out. The change is kept, so later rounds go on
    // with the other kind until that runs out in turn.
    if (bound.count == 0) bindFlag_ = false;
    if (unbound.count == 0) bindFlag_ = true;
    const Stock& first = bindFlag_ ? bound : unbound;
    const Stock& second = bindFlag_ ? unbound : bound;
    const int64_t held = first.count + second.count;
    // One bound piece binds the product. Needing 3 with 2 unbound and 4 bound, and unbound first,
    // slots 1 and 2 take unbound pieces and slot 3 a bound one, so the product is bound.
    isProductBound_ = bindFlag_ || needNum_ > unbound.count;

    emptyMaterials();
    for (int slot = 1; slot <= kSlots; ++slot) {
        find(slotName(slot)).setVisible(slot <= needNum_);
        if (slot <= needNum_ && slot <= held)
            showMaterial(slot, slot <= first.count ? first.stack : second.stack);
    }

    // Also the regular end after the last merge: the player sees the partly filled slots for two
    // seconds before the window closes.
    if (held < needNum_) {
        find("Node_Gold").setVisible(false);
        find("Text_Des").setVisible(false);
        allowComposing(false);
        after(kSecondsUntilClose, guarded([this] { close(); }));
        return;
    }
    // Set before the request, so that even an immediate answer would be taken.
    awaitsProduct_ = true;
    requestItemInfo(destID_);
    showCost();
}

void ItemComposeView::showMaterial(int slot, const Ref<ItemInfo>& stack) {
    showInSlot(find(slotName(slot)), stack);
}

void ItemComposeView::emptyMaterials() {
    for (int slot = 1; slot <= kSlots; ++slot) find(slotName(slot)).removeAllChildren();
}

void ItemComposeView::onItemInfoMsg(const ItemInfo& record) {
    // Item records come for other askers as well; only the first one for the product after each
    // redraw is drawn.
    if (!awaitsProduct_ || record.getItemID() != destID_) return;
    awaitsProduct_ = false;
    // The bind flag is set on a copy, as the record received is not this window's to change.
    const Ref<ItemInfo> product = record.copy();
    product->setCtrlFlag(CtrlFlag::ITEMFLAG_BIND, isProductBound_);
    Node& slot = find("Node_Result");
    showInSlot(slot, product);
    // Grey marks a product that is only a preview; `onComposed` takes the grey away.
    slot.setGrey(true);

    auto& name = find<Label>("Text_Result");
    name.setString(product->getName());
    name.setTextColor(EquipColor(product->getQuality()));
    find("Text_Des").setVisible(isProductBound_);
}

void ItemComposeView::showCost() {
    // Holding exactly the price is enough.
    const bool affordable = player_getResCount(-CommonItemID::CI_ID_Gold) >= needGoldNum_;
    auto& gold = find<Label>("Text_Gold");
    gold.setNumber(needGoldNum_);
    gold.setTextColor(affordable ? GameColorDefine::Price : GameColorDefine::Red);
    find("Node_Gold").setVisible(true);
    allowComposing(affordable);
}

void ItemComposeView::allowComposing(bool allowed) {
    auto& button = find<Button>("Button_Sure");
    button.setEnabled(allowed);
    // Gives back the touch that `compose` took away, so each redraw makes the button answer again
    // if it is enabled.
    button.setTouchEnabled(true);
}

void ItemComposeView::compose() {
    JsonMsg_postToGameServer(kModule, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE,
                             Json::object({{"itemid", piece_->getItemID()}, {"bind", bindFlag_ ? 1 : 0}}));
    // Deaf but bright, so that it does not flicker between two merges.
    find("Button_Sure").setTouchEnabled(false);
}

void ItemComposeView::onComposed() {
    emptyMaterials();
    find("Node_Result").setGrey(false);
    // Waits until the effect has ended and a further 0.8 seconds have passed, so the finished
    // product stays in sight before the slots are filled anew.
    const Callback<> redraw = guarded([this] {
        find("Node_Result").removeAllChildren();
        showItemCompose();
    });
    playEffectOnce(find("result_frame"), "csb/Animation/baoshihecheng/baoshihecheng.csb",
                   guarded([this, redraw] { after(kSecondsAfterEffect, redraw); }));
}
