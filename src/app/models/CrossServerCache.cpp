/*
 * Holds the cross-server activity list and the details that screens file by module and page. As in
 * the activity centre, changes and hot flags are merged into the stored records by `ListItemID`,
 * and `ActivityDetails` attaches further information to the same records.
 */
#include "app/models/CrossServerCache.h"

#include "app/models/ActivityRecords.h"
#include "app/models/JsonMaps.h"
#include "base/Math.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Bosses.h"

using enum ModuleID;

void CrossServerCache::onCreate() {
    keep({
        {MODULE_ID_COMBINE_SERVER_ACTIVITY, HEFU_ACTIVITY_FUNCID::FUNC_ID_SEND_BASE_PANEL, heFuConfigInfo_},
    });
    using enum CROSS_ACTIVITY_FUNCID;
    constexpr ModuleID kPanel = MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL;
    // Cloned because later merges write into the list, while the reply is shared with the screens.
    onReply(kPanel, FUNC_ID_SEND_BASECONFIG,
            guarded([this](const Json& list) { crossActivityBaseInfo_ = list.clone(); }));
    onReply(kPanel, FUNC_ID_SEND_CHGINFO, &CrossServerCache::updateCrossActivityChangeInfo);
    onReply(kPanel, FUNC_ID_SEND_ALL_HOT_INFO, &CrossServerCache::updateHotFlags);
}

Json CrossServerCache::getSingleCrossActivityInfoWithListItemID(int listItemID) const {
    return recordOf(listItemID);
}

// The module comes first, so pages with the same number in two modules stay apart.
void CrossServerCache::setCrossBaseInfo(ModuleID module, int pageID, const Json& info) {
    fileUnder(crossBossBaseInfo_, module, pageID, info);
}

Json CrossServerCache::getCrossBaseInfo(ModuleID module, int pageID) const {
    return crossBossBaseInfo_[toInt(module)][pageID];
}

void CrossServerCache::updateCrossActivityChangeInfo(const Json& changes) {
    for (const Json change : changes) mergeActivityChange(recordOf(change["ListItemID"]), change);
}

void CrossServerCache::updateHotFlags(const Json& flags) {
    for (const Json flag : flags) mergeActivityHotFlag(recordOf(flag["ListItemID"]), flag);
}

// An unknown ID gives an absent record, which the merge functions skip.
Json CrossServerCache::recordOf(const Json& listItemID) const {
    return rowWith(crossActivityBaseInfo_, "ListItemID", listItemID);
}
