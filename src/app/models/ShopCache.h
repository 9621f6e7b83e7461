#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/models/CacheFamily.h"
#include "app/models/Countdown.h"
#include "protocol/ItemEnums.h"
#include "protocol/messages/Store.h"

/// The game store's pages and goods, the aura trade-in and the mystery shop.
class ShopCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getNewShopTabList() const { return newShopTabList_; }
    Json getGhConfigInfo() const { return ghlvUpConfigInfo_; }
    Json getMysteryConfigInfo() const { return mysteryShopConfigInfo_; }

    /// A page: `storetype`, and its goods in `items`.
    Json getNewShopItemsListByType(ShopPageType page) const;
    Json getSingleShopItemInfo(ShopPageType page, int idx) const;
    Json getSingleShopItemInfoByTypeAndItemId(ShopPageType page, int itemID) const;
    /// The preferred page if it sells the item, else the first one that does.
    std::optional<ShopPageType> getShopTypeByItemId(int itemID,
                                                    ShopPageType preferred = ShopPageType::storeUnknow) const;
    /// The refresh allowance. The model counts its `leftsecond` down.
    Json getNewShopBuyInfos() const { return shopBuyInfosTab_; }

    /// A page is asked for at most once a minute.
    bool checkCanReqShopItemInfosByType(ShopPageType page) const;
    /// Starts the page's minute again. Without a page, every page may be asked for at once.
    void resetShopTimeDownByType(std::optional<ShopPageType> page = {});

    int getMysteryLeftTime() const { return mysteryShopLeftTime_.secondsLeft(); }
    void mysteryTimeCountDown(int seconds) { mysteryShopLeftTime_.start(*this, seconds); }

    const std::vector<StoreItem>& getAllShopItemInfos() const { return allShopItemInfos_; }
    int64_t getShopServerTime() const { return shopServerTime_; }
    /// The server's time now: the last one it sent, and the seconds since.
    int64_t shopServerTimeNow() const;

    /// The gold page's rows for what the HUD buys by itself.
    Json getStoreHeroStoneInfo() const;
    std::array<Json, 2> getStoreDrugInfo() const;
    /// -1 when the healing drugs have run out, 1 when there are some again.
    void setBuyDrugLastStatus(int status) { buyDrugLastStatus_ = status; }

private:
    void onCreate() override;
    void storePage(const Json& page);
    void updateGoods(const Json& update);
    void tick();
    void onStoreData(const SM_StoreData& data);

    /// The seconds for which each fresh page need not be asked for.
    std::map<ShopPageType, int> shopTimeDowmTab_;
    Countdown mysteryShopLeftTime_;
    std::vector<StoreItem> allShopItemInfos_;
    int64_t shopServerTime_ = 0;
    double shopServerTimeAt_ = 0;
    int buyDrugLastStatus_ = 0;
    Json newShopItemInfos_;
    Json shopBuyInfosTab_;
    Json newShopTabList_ = Json::object();
    Json ghlvUpConfigInfo_;
    Json mysteryShopConfigInfo_;
};
