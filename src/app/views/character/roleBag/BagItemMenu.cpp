/*
 * Builds the list of buttons for an item in the bag. `bagItemMenu` adds an entry for each
 * condition that the item's flags, binding and pile meet, and `raceEntry` contributes at most one
 * that depends on the item's race and on what the player wears. The actions are small functions of
 * one signature, which `button` binds to the item. They run only on a tap, so they look at the
 * pile and the worn equipment again at that time.
 */
#include "app/views/character/roleBag/BagItemMenu.h"

#include "app/ConstTexts.h"
#include "app/Features.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/UiCache.h"
#include "app/views/character/roleBag/BatchUseItemView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/Dialog_BatchUseItem.h"
#include "app/views/stage/Panels.h"
#include "app/views/stage/UIRootView.h"
#include "core/GameItemHelper.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Forging.h"

namespace {

using enum CtrlFlag;
using enum TItemRace;
using Item = Ref<ItemInfo>;

constexpr int kMostOpenedAtOnce = 10;
constexpr int kHaloShopFrame = 7310;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

EquipPos takeOnPos(const Item& item) {
    return MainPlayerModelEx::getInstance().equipment().getEquipTakeOnPos(item);
}

void useSeveral(const Item& item, int count) {
    MainPlayerModelEx::getInstance().ui().useItem_open(*item, count);
}

void wear(const Item& item) {
    player().equipTakeOn(*item, takeOnPos(item));
}

// The rune's subrace is sent as the position it goes into, so no slot is looked up as it is in
// `wear`.
void inlay(const Item& rune) {
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_RUNE, RUNE_FUNC_ID::FUNC_ID_TAKEON_RUNE,
        Json::object({{"runepos", rune->getSubRace()}, {"recogid", rune->getRecogID()}}));
}

// The tests run from special to general. A single item flagged for direct use goes out with a
// count of 1, a pile flagged for batch use opens the view that asks how many, and the rest use the
// ordinary request. A pile of 3 with only the direct flag therefore takes the ordinary request.
void use(const Item& item) {
    if (item->checkCtrlFlag(ITEMFLAG_DIRECT_MAXUSE) && item->getPileCount() == 1) return useSeveral(item, 1);
    if (item->checkCtrlFlag(ITEMFLAG_BATCH_USE) && item->getMaxPileCount() > 1 && item->getPileCount() > 1) {
        return BatchUseItemView::showBatchUseItemView(item);
    }
    player().useItem(*item);
}

void enchant(const Item& gem) {
    // Enchanting needs a worn halo. Without one the player is offered the way to the shop instead.
    if (player().getWornItem(EquipPos::EQUIPPOS_GUANGHUAN)) {
        return UIRootView::addHaloFuMoView(
            Features::getInstance().createView("haloFuMoView", Json::object({{"itemID", gem->getItemID()}})));
    }
    MessageBoxView::showMessageBoxView(
        {.text = "当前未装备光环，是否前往商城购买？",
         .buttonsInfo = cancelAndConfirm([] { openPanel(PanelID::ShopPanel, kHaloShopFrame); })});
}

void openBox(const Item& box) {
    if (box->getPileCount() <= 1) return useSeveral(box, 1);
    // The choice is capped by the pile and by ten: a pile of 4 allows 4, a pile of 25 allows 10.
    // The callback holds its own reference to the box, which keeps the item's data alive while the
    // dialog is open.
    Dialog_BatchUseItem::showBatchUseItemDialog(
        Dialog_BatchUseItem::Item::of(*box), {.maxNum = std::min(kMostOpenedAtOnce, box->getPileCount())},
        {.yesTitle = ITEM_ACTION::OpenItem_Button,
         .noTitle = "取  消",
         .hideInfo = true,
         .yesCallback = unowned([box](int count) { useSeveral(box, count); })});
}

void giveToFriend(const Item& item) {
    UIRootView::addGiveFriendView(Features::getInstance().createView(
        "GiveFriendView", Json::object({{"recogID", item->getRecogID()}})));
}

ItemDetailButton button(const char* caption, void (*action)(const Item&), const Item& item) {
    // The item is captured by value, as a counted reference, so the button stays usable after the
    // caller's reference has gone.
    return {caption, unowned([action, item] { action(item); })};
}

/// The one action that the item's race gives it, if the player can take it now.
std::optional<ItemDetailButton> raceEntry(const Item& item) {
    // The first matching race decides, and a failed condition inside it ends the search. Equipment
    // of another career gets no entry here, even if it carries the flag for opening.
    const TItemRace race = item->getRace();
    const bool fits = item->suits(player().getCareer(), player().getSex());
    // Worked out for every race, but read only in the equipment branches.
    const bool replaces = bool(player().getWornItem(takeOnPos(item)));

    if (race == ITEM_RACE_NORMALEQUIP || race == ITEM_RACE_SUITEQUIP || race == ITEM_RACE_GUANGHUAN) {
        if (!fits) return {};
        return button(replaces ? ITEM_ACTION::ReplaceItem_Button : ITEM_ACTION::EquipItem_Button, wear, item);
    }
    if (race == ITEM_RACE_RUNE) return button(ITEM_ACTION::XiangQian_Button, inlay, item);
    if (GameItemHelper::game_isSpecEquip(race)) {
        // Special equipment is offered only for an empty place, while ordinary equipment may
        // replace what is worn.
        if (replaces) return {};
        return button(ITEM_ACTION::EquipItem_Button, wear, item);
    }
    // Stands before the test for opening, so an item beyond the equipment races that can be both
    // used and opened is offered for use.
    if (race > ITEM_RACE_EQUIP_MAX && item->checkCtrlFlag(ITEMFLAG_CAN_USE)) {
        if (!fits) return {};
        return button(ITEM_ACTION::UseItem_Button, use, item);
    }
    if (race == ITEM_RACE_FMBZ) return button(ITEM_ACTION::AddMagicRing_Button, enchant, item);
    if (item->checkCtrlFlag(ITEMFLAG_CAN_OPEN)) return button(ITEM_ACTION::OpenItem_Button, openBox, item);
    return {};
}

}  // namespace

std::vector<ItemDetailButton> bagItemMenu(const Item& item) {
    // A caption without an action gets the detail view's standard one.
    std::vector<ItemDetailButton> menu;
    if (item->checkCtrlFlag(ITEMFLAG_CAN_SHOW)) menu.push_back({ITEM_ACTION::ShowItem_Button});
    if (const auto entry = raceEntry(item)) menu.push_back(*entry);
    if (item->checkCtrlFlag(ITEMFLAG_CAN_SENDFRIEND)) {
        menu.push_back(button(ITEM_ACTION::SendFriendItem_Button, giveToFriend, item));
    }
    // Counts the whole bag, not this pile: if 3 are needed, piles of 2 and 1 together are enough.
    if (item->checkCtrlFlag(ITEMFLAG_CAN_COMPOSE) &&
        item->getComposeNeedEquipCnt() <= player().getBagItemTotalCnt(item->getItemID())) {
        menu.push_back({ITEM_ACTION::ComposeItem_Button});
    }
    if (item->getPileCount() > 1 && !item->isBound()) menu.push_back({ITEM_ACTION::SplitItem_Button});
    if (item->checkCtrlFlag(ITEM_CAN_DECOMPOSE)) menu.push_back({ITEM_ACTION::DecomposeItem_Button});
    // Dropping and destroying exclude each other. An unbound item that may be dropped gets the
    // first. Any other, such as a bound item with the drop flag, gets the second unless it is
    // flagged against destruction.
    if (!item->isBound() && item->checkCtrlFlag(ITEMFLAG_CAN_DROP)) {
        menu.push_back({ITEM_ACTION::DropItem_Button});
    } else if (!item->checkCtrlFlag(ITEMFLAG_NODESTORY)) {
        menu.push_back({ITEM_ACTION::DestroyItem_Button});
    }
    return menu;
}
