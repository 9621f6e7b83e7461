/*
 * Builds a clickable item icon from static item data and the entry's own count and strengthening,
 * then adds it to the caller's cell. The lookup comes first, so a failure leaves the cell
 * untouched.
 */
#include "app/views/dungeons/tower/TowerRewards.h"

#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "core/LocalDataManager.h"

namespace {

constexpr float kRaise = 10;
constexpr float kScale = 0.95F;

}  // namespace

bool addTowerRewardIcon(Node& cell, const Json& entry) {
    const int itemID = entry["id"].asInt();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return false;
    IconOverrides look{.quality = kFromItem, .icon = kFromItem};
    // Without a positive num the count override stays unset.
    if (entry["num"].asInt64() > 0) look.count = static_cast<int>(entry["num"].asInt64());
    const Ref<Widget_ItemIcon> icon = Widget_ItemIcon::quickCreateEquipIcon(item, look);
    if (entry["strengthlv"].asInt() > 0) icon->setStrengthen(entry["strengthlv"].asInt());
    icon->updateItemEffect(item->getQuality());
    icon->setScale(kScale);
    // In a cell of 110 by 100 the icon is placed at (55, 60).
    icon->setPosition({cell.getContentSize().width / 2, cell.getContentSize().height / 2 + kRaise});
    icon->onClick(unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
    cell.addChild(icon);
    return true;
}
