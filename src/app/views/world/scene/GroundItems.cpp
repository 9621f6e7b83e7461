/*
 * Brings the marks on the map in line with the map model's list of ground items. Cell and item
 * number are packed into one key, by which follow() first removes the marks that are no longer
 * listed and then adds the missing ones. Marks whose key is still listed are left as they are.
 */
#include "app/views/world/scene/GroundItems.h"

#include <set>

#include "app/ConstColors.h"
#include "app/views/common/items/ItemPictures.h"
#include "core/LocalDataManager.h"
#include "core/world/MapModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

/// Above every item number, so that a new item on a cell gets a mark of its own.
constexpr int64_t kItemsBound = int64_t{1} << 32;

// Keys stay distinct while x is below 1000: the cell with x 12 and y 7 gives 7012.
int64_t keyOf(Cell cell) {
    return int64_t{cell.y} * 1000 + cell.x;
}

}  // namespace

void GroundItems::follow() {
    const std::vector<GroundItem>& items = MapModel::getInstance().getGroundItems();
    std::set<int64_t> lying;
    for (const GroundItem& item : items) lying.insert(keyOf(item.cell) * kItemsBound + item.itemID);
    std::erase_if(marks_, [&lying](const auto& mark) {
        const bool gone = !lying.contains(mark.first);
        if (gone) mark.second->removeFromParent();
        return gone;
    });
    for (const GroundItem& item : items) {
        // A new key gets an empty entry here, which is how a new item is told from one already
        // marked. Two items of the same number on one cell share a mark.
        Ref<Node>& mark = marks_[keyOf(item.cell) * kItemsBound + item.itemID];
        if (mark) continue;
        mark = addChild(loadLayout("world/groundItem"));
        mark->setPosition(MapModel::convertGirdPosToPixelPos(item.cell));
        mark->find<Sprite>("picture").setPicture(itemPictureOf(item.itemID));
        auto& name = mark->find<Label>("lab_item");
        if (const Ref<ItemInfo> info = LocalDataManager::getInstance().lookupItemInfo(item.itemID)) {
            name.setString(info->getName());
            name.setTextColor(EquipColor(info->getQuality()));
        }
    }
}
