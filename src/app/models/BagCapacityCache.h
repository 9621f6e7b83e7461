#pragma once

#include "app/models/CacheFamily.h"

/// How many cells the bag and the storage have, and how more of them open.
class BagCapacityCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getBagExtendConfigInfo() const { return bagExtendInfo_; }
    Json getBagExtendChangeInfo() const { return bagExtendChange_; }
    Json getStorageExtendInfo() const { return storageExtendInfo_; }

    /// The cells that are open now.
    int getBagCapacity() const;
    int getStorageCapacity() const;
    /// The most there can be; 0 until the rules have arrived.
    int getBagMaxCapacity() const { return bagExtendInfo_["MaxBagCount"].asInt(); }
    int getStorageMaxCapacity() const { return storageExtendConfigInfo_["MaxStorageCount"].asInt(); }

    /// Rows of `Lv` and `Num`: that many cells open at that character level, or VIP level.
    Json getStorageLevelExtendConfigInfo() const { return storageExtendConfigInfo_["LevelExtend"]; }
    Json getStorageVipExtendConfigInfo() const { return storageExtendConfigInfo_["VipExtend"]; }
    int getStorageLevelExtendMaxNum() const { return storageExtendConfigInfo_["LevelExtendMaxNum"].asInt(); }
    int getStorageVipExtendMaxNum() const { return storageExtendConfigInfo_["VipExtendMaxNum"].asInt(); }

private:
    void onCreate() override;

    Json bagExtendInfo_;
    Json bagExtendChange_;
    Json storageExtendConfigInfo_;
    Json storageExtendInfo_ = Json::object();
};
