#pragma once

#include <optional>

#include "app/models/CacheFamily.h"
#include "protocol/ActivityEnums.h"

/// The activity centre's three lists. Later replies are merged into the records, so a reader that keeps one
/// sees them until a new configuration replaces the lists.
class ActivityCenterCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// The three tab lists, from position 0.
    Json getActivityCenterInfo() const { return activityCenterInfo_; }
    /// The records of one tab.
    Json activitiesOf(ACTIVITY_TYPE tab) const;
    Json getSingleActivityInfoWithListItemID(int listItemID) const;
    /// The daily tab for an unknown entry; nothing before the configuration has arrived.
    std::optional<ACTIVITY_TYPE> getSingleActivityTypeWithListItemID(int listItemID) const;
    /// The first visible fireworks entry of the daily tab, else 0.
    int getActivityYanhuaFirstListItemID() const;

private:
    void onCreate() override;
    void updateActivityCenterBaseInfo(const Json& tabs);
    void updateActivityCenterChangeInfo(const Json& tabs);
    void updateActivityCenterSingleChangeInfo(const Json& change);
    void updateActivityCenterAllHotInfo(const Json& flags);
    void updateActivityCenterSingleHotInfo(const Json& flag);
    Json recordOf(const Json& listItemID) const;

    Json activityCenterInfo_;
};
