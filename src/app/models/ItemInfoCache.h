#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/models/CacheFamily.h"

class ItemInfo;

/// Items that are not the player's own, as the server described them, and the items' extra attribute texts.
class ItemInfoCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// The last `SM_RESP_ITEMINFO` for the item at that strength level, or null. A negative level counts as
    /// 0.
    Ref<ItemInfo> findCacheItemInfo(int itemID, int strengthLv = 0) const;
    /// A rich text, or "".
    std::string getItemAttributeInfo(int itemID) const { return itemAttributeTb_[itemID].asText(); }

private:
    void onCreate() override;
    void onItemInfoMsg(const Ref<Message>& message);

    std::map<std::pair<int, int>, Ref<ItemInfo>> serverItemInfoCache_;
    Json itemAttributeTb_;
};
