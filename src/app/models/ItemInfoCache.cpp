/*
 * Remembers item descriptions from the server by item and strength level, and loads the attribute
 * texts once from a local file.
 */
#include "app/models/ItemInfoCache.h"

#include <algorithm>

#include "app/models/JsonMaps.h"
#include "engine/services/FileUtils.h"
#include "protocol/ItemInfo.h"

void ItemInfoCache::onCreate() {
    itemAttributeTb_ =
        mapOf(FileUtils::getInstance().readJson("data/config/attribute.json"), "ID", "Describ");
    MsgCenter::getInstance().addNetMsgListener(NetMsgID::SM_RESP_ITEMINFO, *this,
                                               guarded(&ItemInfoCache::onItemInfoMsg));
}

Ref<ItemInfo> ItemInfoCache::findCacheItemInfo(int itemID, int strengthLv) const {
    // Negative levels share the entry for level 0: item 501 at -1 is looked up as {501, 0}.
    const auto found = serverItemInfoCache_.find({itemID, std::max(strengthLv, 0)});
    return found == serverItemInfoCache_.end() ? nullptr : found->second;
}

void ItemInfoCache::onItemInfoMsg(const Ref<Message>& message) {
    // A message that is not an ItemInfo is ignored; a repeated item replaces the earlier one.
    if (const Ref<ItemInfo> item = message.as<ItemInfo>())
        serverItemInfoCache_[{item->getItemID(), item->getStrengthLv()}] = item;
}
