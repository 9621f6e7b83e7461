/*
 * Shows the bag and a store side by side, where a single tap opens an item's details and a double
 * tap moves it to the other side. Each grid draws from a list of recognition ids, `bagItems_` or
 * `storeItems_`, and the player model is asked for the item itself whenever a cell is filled or
 * tapped. `buildGrids` must run before any refresh, since it sets the grid pointers that the
 * refreshes use.
 */
#include "app/views/common/items/StoreBesideBag.h"

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/messages/Item.h"

namespace {

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

std::vector<ColoredText> hint(const char* verb) {
    return {{"双击装备快速", GameColorDefine::Color_5},
            {verb, GameColorDefine::Color_6},
            {"装备", GameColorDefine::Color_5}};
}

}  // namespace

// Rounds up to whole rows, so the last row has no gap. With five columns, for example, 12 becomes
// 15 and 15 stays 15.
int StoreBesideBag::storeCells(int capacity) {
    return capacity <= 0 ? 0 : (capacity + kColumns - 1) / kColumns * kColumns;
}

std::vector<int64_t> StoreBesideBag::depositable() {
    std::vector<int64_t> ids;
    for (const Ref<ItemInfo>& item : player().getBagItemList().getAllItemInfoVec()) {
        // Both conditions must hold: a bound item, or one whose store score is 0, never appears in
        // the bag grid here.
        if (item->getGuildStoreScore() > 0 && !item->isBound()) ids.push_back(item->getRecogID());
    }
    return ids;
}

std::vector<int64_t> StoreBesideBag::keptStoreItems() const {
    std::vector<int64_t> ids;
    for (const Ref<ItemInfo>& item : player().getGoupItemList(store_).getAllItemInfoVec()) {
        if (passes(*item, true)) ids.push_back(item->getRecogID());
    }
    return ids;
}

Ref<ItemInfo> StoreBesideBag::storeItem(int64_t recogID) const {
    return player().getGroupItemInfoWithRecogID(store_, recogID);
}

void StoreBesideBag::buildGrids(Node& page) {
    Label_setColorString(page.find<Label>("panel_bag/lab_panelTips"), hint("寄存"));
    Label_setColorString(page.find<Label>("panel_store/lab_panelTips"), hint("取出"));
    // One object serves both grids, so a tap in one replaces a tap still waiting in the other. The
    // two grid numbers keep equal keys from passing for a double tap.
    taps_ = make<PendingTap>(*this);
    bagGrid_ = &ItemGrid::in(page.find("panel_bag/sv"));
    bagGrid_->onFillCell(guarded(&StoreBesideBag::bagCell));
    bagGrid_->shareTaps(taps_, kBagGrid);
    bagGrid_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, false); }));
    bagGrid_->onItemDoubleTapped(guarded([this](int, const Ref<ItemInfo>& item) {
        // The grid hands over the item its cell was filled with, which may have left the bag
        // since, so the model is asked again before anything is deposited.
        if (!player().getBagItemInfoWithRecogID(item->getRecogID())) return showTip("道具信息失效！");
        deposit(item->getRecogID());
    }));
    storeGrid_ = &ItemGrid::in(page.find("panel_store/tabStore"));
    storeGrid_->onFillCell(guarded(&StoreBesideBag::storeCell));
    storeGrid_->shareTaps(taps_, kStoreGrid);
    storeGrid_->onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { showDetails(item, true); }));
    storeGrid_->onItemDoubleTapped(guarded([this](int, const Ref<ItemInfo>& item) {
        if (!storeItem(item->getRecogID())) return showTip("道具信息失效！");
        takeOut(item->getRecogID());
    }));
}

void StoreBesideBag::refreshBag() {
    // The ids must be renewed before the reload, because `bagCell` reads them to fill the cells.
    bagItems_ = depositable();
    // The grid has a cell for each place of the bag, not for each id, so the depositable items
    // stand first and empty cells follow.
    bagGrid_->reloadData(player().getBagCapacity());
}

void StoreBesideBag::onBagRemoved(const SM_ItemDel& removed) {
    const auto at = std::ranges::find(bagItems_, removed.getItemRecogID());
    // An item that was not depositable has no cell here, and its removal changes nothing on show.
    if (at == bagItems_.end()) return;
    const int first = static_cast<int>(at - bagItems_.begin());
    bagItems_.erase(at);
    // The bound includes the cell just past the list, which held the last item and must now be
    // emptied. With five ids and the third removed, positions 2, 3 and 4 are redrawn, and 4 comes
    // out empty.
    for (int pos = first; pos <= std::ssize(bagItems_); ++pos) bagGrid_->updateCell(pos);
}

void StoreBesideBag::refreshStore() {
    storeItems_ = keptStoreItems();
    storeGrid_->reloadData(storeCells(player().getGoupCapacity(store_)));
}

void StoreBesideBag::refreshScore() {
    Label_setColorString(
        find<Label>("lab_storeScore"),
        {{"仓库积分：", GameColorDefine::Color_1}, {std::to_string(score()), GameColorDefine::Green_1}});
}

void StoreBesideBag::onAdded(const Ref<ItemInfo>& item) {
    // Without an item there is nothing to test, so the store is refreshed in any case.
    if (item && !passes(*item, false)) return;
    refreshStore();
}

GridCell StoreBesideBag::bagCell(int pos) const {
    // Positions beyond the ids are ordinary, since the grid is sized by capacity; they give an
    // empty cell.
    if (pos >= std::ssize(bagItems_)) return {};
    return {.item = player().getBagItemInfoWithRecogID(bagItems_[static_cast<size_t>(pos)])};
}

GridCell StoreBesideBag::storeCell(int pos) const {
    if (pos >= std::ssize(storeItems_)) return {};
    return {.item = storeItem(storeItems_[static_cast<size_t>(pos)])};
}

void StoreBesideBag::showDetails(const Ref<ItemInfo>& item, bool inStore) const {
    // Looked up afresh in the container that the tap came from, so the details show the present
    // record, or the tip when the item has gone.
    const Ref<ItemInfo> current =
        inStore ? storeItem(item->getRecogID()) : player().getBagItemInfoWithRecogID(item->getRecogID());
    if (!current) return showTip("道具信息失效！");
    // Only an item in the store gets buttons; one from the bag opens with an empty list.
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(ItemDetailRequest::forMainPlayer(
        current, inStore ? storeButtons() : std::vector<ItemDetailButton>{}));
}
