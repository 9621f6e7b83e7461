#pragma once

#include "app/models/CacheFamily.h"

/// The cross-server activity list, the cross-server boss pages and the server-merge activities.
class CrossServerCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getHeFuConfigInfo() const { return heFuConfigInfo_; }

    Json getCrossActivityBaseInfo() const { return crossActivityBaseInfo_; }
    Json getSingleCrossActivityInfoWithListItemID(int listItemID) const;

    /// A boss page keeps its base information here, so that a later visit asks only for the changes.
    void setCrossBaseInfo(ModuleID module, int pageID, const Json& info);
    Json getCrossBaseInfo(ModuleID module, int pageID) const;

private:
    void onCreate() override;
    void updateCrossActivityChangeInfo(const Json& changes);
    void updateHotFlags(const Json& flags);
    Json recordOf(const Json& listItemID) const;

    Json crossActivityBaseInfo_;
    Json crossBossBaseInfo_;
    Json heFuConfigInfo_;
};
