#pragma once

#include "app/models/CacheFamily.h"

class ItemInfo;

/// What the general UI module carries for several screens: setting switches, table panels and batch use.
class UiCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getPhoneBindInfo() const { return phoneBindInfo_; }

    Json getAllShopTabInfos() const { return shopTabInfo_; }
    /// A table panel of the server's: `configInfo` and `changeInfo`, either of which may be absent.
    Json getGridDataById(int gridID) const { return gridDataTab_[gridID]; }

    /// What the server answered last. Any flag but false counts as set, 0 too.
    bool getSwitchFlag(int switchID) const;
    /// Tells the server. The cache follows only its next answer.
    void setSwitchFlag(int switchID, bool flag) const;

    /// Uses `count` pieces of a stack in the bag, if it has that many.
    void useItem_open(const ItemInfo& item, int count) const;

private:
    void onCreate() override;
    void updateGrid(std::string_view part, const Json& reply);

    Json settingFlagTb_;
    Json gridDataTab_;
    Json shopTabInfo_ = Json::object();
    Json phoneBindInfo_;
};
