/*
 * Puts the server's boss replies and the details filed by boss screens behind one set of
 * accessors. Lists are stored as they came, whereas changes, hero and underground details are
 * looked up by boss ID.
 */
#pragma once

#include "app/models/CacheFamily.h"
#include "protocol/ActivityEnums.h"

/// The boss panels and the world bosses, and what the boss screens keep between visits.
class BossCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getBossParkConfigInfo() const { return bossParkConfigInfo_; }
    Json getAllBossConfig() const { return allBossConfig_; }
    Json getAllBossChgInfo() const { return allBossChgInfo_; }
    Json getCrossBossBaseConfig() const { return crossBossBaseConfig_; }
    Json getDemonBossConfigInfo() const { return demonBossConfigInfo_; }

    bool getBossParkHasNew() const { return bossParkHasNew_; }
    /// Only monsters and humans have such lists and rows.
    Json getBossBaseInfoByType(BossType type) const;
    // The row for `bossID` in the latest change reply of that type.
    Json getBossChangeInfoByTypeAndId(BossType type, int bossID) const;

    void setHeroBaseInfo(ModuleID module, int bossID, const Json& boss);
    Json getHeroBaseInfo(ModuleID module, int bossID) const;
    void setUndergroundBaseInfo(int bossID, const Json& boss);
    Json getUndergroundBaseInfo(int bossID) const { return undergroundBossBaseInfo_[bossID]; }

private:
    void onCreate() override;
    void updateBossParkNews(const Json& reply);

    bool bossParkHasNew_ = false;
    // Rebuilt from each change reply, so a boss that the latest reply leaves out has no row.
    Json worldBossChangeInfo_;
    Json humanBossChangeInfo_;
    // Two levels, module number and then boss ID, so equal boss IDs in different modules don't
    // collide.
    Json heroBossBaseInfo_;
    Json undergroundBossBaseInfo_;
    Json bossParkConfigInfo_;
    Json allBossConfig_;
    Json allBossChgInfo_;
    Json crossBossBaseConfig_;
    Json demonBossConfigInfo_;
    Json worldBossBaseInfo_;
    Json humanBossBaseInfo_;
};
