#pragma once

#include <optional>
#include <set>

#include "app/models/CacheFamily.h"

/// The VIP pages' red dots and rewards, and the free VIP ladder.
class VipCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getVipRewardConfigInfo() const { return vipRewardConfigInfo_; }
    Json getVipRewardChangeInfo() const { return vipRewardChangeInfo_; }
    Json getPrivilegeConfigInfo() const { return privilegeConfigInfo_; }

    /// Whether the gift of `level`, or of any level, can be bought and has not been looked at.
    bool showVipViewRedPoint(std::optional<int> level = {}) const;
    /// Puts out the level's red dot for the rest of the game.
    void visitVipViewRedPoint(int level) { vipRedPointHitInfo_.insert(level); }

    /// A map by level.
    Json getFreeVIPBaseInfo() const { return freeVIPBaseTb_; }
    Json getFreeVIPInfoWithIPLv(int level) const { return freeVIPBaseTb_[level]; }
    Json getFreeVIPChangeInfo() const { return freeVIPChangeInfo_; }
    int getFreeVIPCurLv() const { return freeVIPChangeInfo_["curlv"].asInt(); }
    /// 1 once the level's reward is claimed, else 0.
    int getFreeVIPStatusWithLv(int level) const;
    /// Changes one member of the free VIP state. Ignored until the state has arrived.
    void updateFreeVIP(std::string_view key, const Json& value);

private:
    void onCreate() override;
    void updateRedPoints(const Json& change);
    void onFreeVIPUpgrade(const Json& result);

    /// The levels whose gift can be bought, and those that the player has looked at.
    std::set<int> vipRedPointInfo_;
    std::set<int> vipRedPointHitInfo_;
    Json freeVIPBaseTb_;
    Json freeVIPChangeInfo_;
    Json vipRewardConfigInfo_;
    Json vipRewardChangeInfo_;
    Json privilegeConfigInfo_;
};
