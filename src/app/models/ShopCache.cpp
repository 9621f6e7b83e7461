/*
 * Stores the shop's pages as they arrive and answers lookups of goods by row or by item. A stored
 * page starts a countdown during which it need not be asked for, and a tick each second runs that
 * down together with the refresh allowance. A store-data message sets the base of the server's
 * time and can set the automatic drug purchase going again.
 */
#include "app/models/ShopCache.h"

#include <algorithm>

#include "app/Features.h"
#include "app/models/DrugBuyer.h"
#include "app/models/JsonMaps.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Shops.h"

using enum ModuleID;

namespace {

// The tick takes one off each second, so this value depends on the interval given to `every` in
// onCreate.
constexpr int kPageFreshSeconds = 60;
constexpr int kOutOfDrugs = -1;

}  // namespace

void ShopCache::onCreate() {
    keep({
        {MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_SEND_STORELIST, newShopTabList_},
        {MODULE_ID_GAME_STORE_EXTEND, EXCHANGE_INFO_FUNCID::FUNC_SEND_EXCHANGE_INFO, ghlvUpConfigInfo_},
        {MODULE_ID_RANDOM_SHOP, RANDOM_SHOP_FUNCID::FUNC_SHOP_INFO, mysteryShopConfigInfo_},
    });
    onReply(MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_QUERY_ITEMS, &ShopCache::storePage);
    onReply(MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUNC_REFRESH_SHOP, &ShopCache::storePage);
    onReply(MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_UPDATE_ITEM, &ShopCache::updateGoods);
    // The tick writes `leftsecond` into this value, so a clone is held and the reply itself is not
    // altered.
    onReply(MODULE_ID_GAMESTORE, NEW_STORE_FUN_ID::FUN_SEND_CHGINFO,
            guarded([this](const Json& allowance) { shopBuyInfosTab_ = allowance.clone(); }));
    onReply(MODULE_ID_RANDOM_SHOP, RANDOM_SHOP_FUNCID::FUNC_SHOP_INFO,
            guarded([this](const Json& shop) { mysteryTimeCountDown(shop["leftsecond"].asInt()); }));
    onNet<SM_StoreData>(NetMsgID::SM_STORE_DATA, &ShopCache::onStoreData);
    every(1, guarded(&ShopCache::tick));
}

Json ShopCache::getNewShopItemsListByType(ShopPageType page) const {
    return newShopItemInfos_[toInt(page)];
}

Json ShopCache::getSingleShopItemInfo(ShopPageType page, int idx) const {
    return rowWith(getNewShopItemsListByType(page)["items"], "idx", idx);
}

Json ShopCache::getSingleShopItemInfoByTypeAndItemId(ShopPageType page, int itemID) const {
    return rowWith(getNewShopItemsListByType(page)["items"], "itemid", itemID);
}

std::optional<ShopPageType> ShopCache::getShopTypeByItemId(int itemID, ShopPageType preferred) const {
    if (itemID == 0) return std::nullopt;
    const auto sells = [&](ShopPageType page) {
        return getSingleShopItemInfoByTypeAndItemId(page, itemID).present();
    };
    // The preferred page is tried even when the tab list does not name it.
    if (preferred != ShopPageType::storeUnknow && sells(preferred)) return preferred;
    // Only pages already received can match. A tab whose page is not held has no goods to search
    // and is passed over.
    for (const Json tab : newShopTabList_["shoplist"]) {
        const auto page = tab["storetype"].as<ShopPageType>();
        if (sells(page)) return page;
    }
    return std::nullopt;
}

bool ShopCache::checkCanReqShopItemInfosByType(ShopPageType page) const {
    // The mere presence of an entry blocks the page, whatever its count, so the tick has to remove
    // entries that reach zero.
    return !shopTimeDowmTab_.contains(page);
}

void ShopCache::resetShopTimeDownByType(std::optional<ShopPageType> page) {
    if (page) {
        shopTimeDowmTab_[*page] = kPageFreshSeconds;
    } else {
        shopTimeDowmTab_.clear();
    }
}

int64_t ShopCache::shopServerTimeNow() const {
    // No store data has come yet, so there is no moment to count from. Otherwise, a server time of
    // 1000 received at clock 50.0 gives 1002 at 52.7, as the fraction is cut off.
    if (shopServerTimeAt_ == 0) return shopServerTime_;
    return shopServerTime_ + static_cast<int64_t>(Clock::getInstance().now() - shopServerTimeAt_);
}

Json ShopCache::getStoreHeroStoneInfo() const {
    return getSingleShopItemInfoByTypeAndItemId(ShopPageType::storeGold, CommonItemID::CI_ID_HEROSTONEBIG);
}

std::array<Json, 2> ShopCache::getStoreDrugInfo() const {
    return {getSingleShopItemInfoByTypeAndItemId(ShopPageType::storeGold, CommonItemID::CI_ID_Drug1),
            getSingleShopItemInfoByTypeAndItemId(ShopPageType::storeGold, CommonItemID::CI_ID_Drug2)};
}

void ShopCache::storePage(const Json& page) {
    const Json type = page["storetype"];
    // A page without a usable type is dropped before it can replace a held page or start a
    // countdown.
    if (!type.toInt()) return;
    fileUnder(newShopItemInfos_, type, page.clone());
    resetShopTimeDownByType(type.as<ShopPageType>());
}

void ShopCache::updateGoods(const Json& update) {
    if (!update.has("idx")) return;
    // Only the remaining count of the matching goods changes. The page's countdown goes on, since
    // this is not a fresh page.
    for (Json goods : newShopItemInfos_[update["storetype"].asText()]["items"]) {
        if (goods["idx"] == update["idx"]) goods.set("lefttimes", update["lefttimes"]);
    }
}

void ShopCache::tick() {
    for (auto& entry : shopTimeDowmTab_) --entry.second;
    // Entries start at 60 and leave at exactly 0, on the sixtieth tick, so none turns negative.
    std::erase_if(shopTimeDowmTab_, [](const auto& entry) { return entry.second == 0; });
    if (const int seconds = shopBuyInfosTab_["leftsecond"].asInt(); seconds > 0)
        shopBuyInfosTab_.set("leftsecond", seconds - 1);
}

void ShopCache::onStoreData(const SM_StoreData& data) {
    shopServerTime_ = data.getServerTime();
    shopServerTimeAt_ = Clock::getInstance().now();
    allShopItemInfos_ = data.getStoreItemList();
    // The new goods are stored by now, so the drug buyer works from current data. It is called
    // only while the last status says that the drugs have run out.
    if (buyDrugLastStatus_ != kOutOfDrugs) return;
    if (DrugBuyer* buyer = Features::getInstance().find<DrugBuyer>()) buyer->onAction_autoBuyDrug();
}
