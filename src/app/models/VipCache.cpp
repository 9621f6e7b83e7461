/*
 * Keeps the VIP reward and free VIP replies and works out which levels show a red point. Full
 * replies replace their field, while button changes and upgrades amend what is stored.
 */
#include "app/models/VipCache.h"

#include <algorithm>

#include "app/models/JsonMaps.h"
#include "protocol/ActivityEnums.h"
#include "protocol/functions/Recharge.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

void VipCache::onCreate() {
    keep({
        {MODULE_ID_VIP, VIP_FUNCID::VIP_REWARD_BASE_INFO, vipRewardConfigInfo_},
        {MODULE_ID_VIP, VIP_FUNCID::VIP_REWARD_CHANGE_INFO, vipRewardChangeInfo_},
        {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUNC_SERVICE_INFO, privilegeConfigInfo_},
    });
    onReply(MODULE_ID_VIP, VIP_FUNCID::VIP_CHANGE_INFO, &VipCache::updateRedPoints);
    onReply(MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_BASE_INFO,
            guarded([this](const Json& levels) { freeVIPBaseTb_ = mapOf(levels, "viplv"); }));
    // Cloned because updateFreeVIP later writes into this record.
    onReply(MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_CHG_INFO,
            guarded([this](const Json& state) { freeVIPChangeInfo_ = state.clone(); }));
    onReply(MODULE_ID_FREE_VIP, FREE_VIP_FUNC_ID::FUNC_ID_UPGRADE, &VipCache::onFreeVIPUpgrade);
}

bool VipCache::showVipViewRedPoint(std::optional<int> level) const {
    if (level) return vipRedPointInfo_.contains(*level) && !vipRedPointHitInfo_.contains(*level);
    // Some level must be drawable but not yet hit: drawable {1, 3} with hit {1} gives true, with
    // hit {1, 3} false. Both sets must be sorted alike for `includes`.
    return !std::ranges::includes(vipRedPointHitInfo_, vipRedPointInfo_);
}

int VipCache::getFreeVIPStatusWithLv(int level) const {
    // Levels count from 1 and the array from 0, so level 3 reads entry 2.
    return freeVIPChangeInfo_["allstatus"][int64_t{level} - 1]["status"].asInt();
}

void VipCache::updateFreeVIP(std::string_view key, const Json& value) {
    // Before the full state has arrived, nothing is stored, so no partial record arises.
    if (freeVIPChangeInfo_.present()) freeVIPChangeInfo_.set(key, value);
}

// Levels that the change does not mention keep their mark.
void VipCache::updateRedPoints(const Json& change) {
    for (const Json button : change["btnflags"]) {
        const auto level = button["id"].toInt();
        if (!level) continue;
        if (button["btnflag"] == BtnState::STATUS_CAN_DRAW) {
            vipRedPointInfo_.insert(*level);
        } else {
            vipRedPointInfo_.erase(*level);
        }
    }
}

void VipCache::onFreeVIPUpgrade(const Json& result) {
    if (result["retcode"] == 1) updateFreeVIP("curlv", result["curlv"]);
}
