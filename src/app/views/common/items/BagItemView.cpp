/*
 * Shows one reward cell in a holder of fixed size. An item number is first turned into picture,
 * quality, race and rank through the static item data, and that path ends in the same `reset` as a
 * caller with the values at hand.
 */
#include "app/views/common/items/BagItemView.h"

#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/LocalDataManager.h"

BagItemView::BagItemView() {
    Node::setContentSize(Widget_ItemIcon_ContentSize);
}

bool BagItemView::resetByItemID(int itemID, int64_t count, bool glows) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return false;
    reset(item->getPicID(), item->getQuality(), count, item->getRace(), item->getEquipRank(), glows);
    return true;
}

void BagItemView::reset(int picID, int quality, int64_t count, TItemRace race, int rank, bool glows) {
    // The old cell goes first, so repeated resets do not stack cells.
    removeAllChildren();
    auto& cell = add<ItemBriefInfoView>(ItemBriefInfo{
        .iconID = picID, .qualityLv = quality, .count = count, .itemRace = race, .equipRank = rank});
    cell.centerInParent();
    if (glows) cell.updateItemEffect(quality);
}
