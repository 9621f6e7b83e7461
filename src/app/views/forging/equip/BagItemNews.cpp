/*
 * Finds which item a bag message concerns by testing its concrete type.
 */
#include "app/views/forging/equip/BagItemNews.h"

#include "protocol/messages/Item.h"

int itemIDOf(const Message& news) {
    Ref<ItemInfo> item;
    if (const auto* added = dynamic_cast<const SM_ItemAdd*>(&news)) item = added->getItemInfo();
    if (const auto* removed = dynamic_cast<const SM_ItemDel*>(&news)) item = removed->getItemInfo();
    if (const auto* changed = dynamic_cast<const SM_ItemChange*>(&news)) item = changed->getItemInfo();
    // An update is itself the item, so its id is returned directly, with no inner item to unwrap.
    if (const auto* updated = dynamic_cast<const ItemInfo*>(&news)) return updated->getItemID();
    return item ? item->getItemID() : 0;
}
