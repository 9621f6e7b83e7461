/*
 * Keeps one private copy of the activity configuration and lets every later reply write into its
 * records. A change or hot flag names its entry by `ListItemID`; `recordOf` finds that entry and
 * the merge functions set its fields in place. `ActivityDetails` adds its own members to the same
 * records through `activitiesOf`, so replacing the lists also drops what was attached to the old
 * records.
 */
#include "app/models/ActivityCenterCache.h"

#include "app/models/ActivityRecords.h"
#include "app/models/JsonMaps.h"
#include "base/Math.h"
#include "protocol/functions/Activities.h"

using enum ModuleID;

namespace {

constexpr ACTIVITY_TYPE kTabs[] = {ACTIVITY_TYPE::EVERYDAY, ACTIVITY_TYPE::CHALLENGE,
                                   ACTIVITY_TYPE::LIMITTIME};

// Tab numbers start one above list positions, so tab 1 is read from position 0.
Json listOf(const Json& tabs, ACTIVITY_TYPE tab) {
    return tabs[toInt(tab) - 1];
}

}  // namespace

void ActivityCenterCache::onCreate() {
    using enum MODULE_ACTIVITY_CENTER_FUNCTION;
    constexpr ModuleID kModule = MODULE_ID_ACTIVITY_CENTER;
    onReply(kModule, SEND_BASECONFIG, &ActivityCenterCache::updateActivityCenterBaseInfo);
    onReply(kModule, SEND_CHANGEINFO, &ActivityCenterCache::updateActivityCenterChangeInfo);
    onReply(kModule, SEND_SINGLE_CHGINFO, &ActivityCenterCache::updateActivityCenterSingleChangeInfo);
    onReply(kModule, SEND_ALL_HOT_INFO, &ActivityCenterCache::updateActivityCenterAllHotInfo);
    onReply(kModule, SEND_SINGLE_HOT_INFO, &ActivityCenterCache::updateActivityCenterSingleHotInfo);
}

Json ActivityCenterCache::activitiesOf(ACTIVITY_TYPE tab) const {
    return listOf(activityCenterInfo_, tab);
}

Json ActivityCenterCache::getSingleActivityInfoWithListItemID(int listItemID) const {
    return recordOf(listItemID);
}

std::optional<ACTIVITY_TYPE> ActivityCenterCache::getSingleActivityTypeWithListItemID(int listItemID) const {
    if (activityCenterInfo_.absent()) return std::nullopt;
    for (const ACTIVITY_TYPE tab : kTabs) {
        if (rowWith(activitiesOf(tab), "ListItemID", listItemID).present()) return tab;
    }
    return ACTIVITY_TYPE::EVERYDAY;
}

int ActivityCenterCache::getActivityYanhuaFirstListItemID() const {
    for (const Json record : activitiesOf(ACTIVITY_TYPE::EVERYDAY)) {
        if (record["ModuleID"] == MODULE_ID_ACTIVITY_YANHUA && record["IsVisible"].asBool()) {
            return record["ListItemID"].asInt();
        }
    }
    return 0;
}

void ActivityCenterCache::updateActivityCenterBaseInfo(const Json& tabs) {
    // The reply is shared with the screens that hear it, and the merges below write into these
    // records, hence the clone.
    activityCenterInfo_ = tabs.clone();
}

void ActivityCenterCache::updateActivityCenterChangeInfo(const Json& tabs) {
    for (const ACTIVITY_TYPE tab : kTabs) {
        // The tab only says where the change was listed. Its record is searched for in all tabs.
        for (const Json change : listOf(tabs, tab))
            mergeActivityChange(recordOf(change["ListItemID"]), change);
    }
}

void ActivityCenterCache::updateActivityCenterSingleChangeInfo(const Json& change) {
    // Sets the status line and visibility only, so a running `lefttime` and its `lefttimeAt` stay
    // as they were.
    mergeActivityStatus(recordOf(change["ListItemID"]), change);
}

void ActivityCenterCache::updateActivityCenterAllHotInfo(const Json& flags) {
    for (const Json flag : flags) updateActivityCenterSingleHotInfo(flag);
}

void ActivityCenterCache::updateActivityCenterSingleHotInfo(const Json& flag) {
    mergeActivityHotFlag(recordOf(flag["ListItemID"]), flag);
}

Json ActivityCenterCache::recordOf(const Json& listItemID) const {
    for (const ACTIVITY_TYPE tab : kTabs) {
        Json record = rowWith(activitiesOf(tab), "ListItemID", listItemID);
        // The first match in the order of `kTabs` wins.
        if (record.present()) return record;
    }
    return {};
}
