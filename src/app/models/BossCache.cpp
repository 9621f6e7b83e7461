/*
 * Gathers boss data from several modules and from the screens. Most replies are stored unchanged,
 * while world-boss changes are turned into maps so that one boss can be looked up by its ID. Hero
 * and underground bosses come in through setters instead of replies.
 */
#include "app/models/BossCache.h"

#include "app/models/JsonMaps.h"
#include "base/Math.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

void BossCache::onCreate() {
    keep({
        {MODULE_ID_SINGLE_BOSS_HOME, BOSS_HOME_FUNCID::FUNC_ID_SEND_BASECONFIG, bossParkConfigInfo_},
        {MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL, MODULE_FUN_ID::FUNC_BASE_CONFIG, allBossConfig_},
        {MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL, MODULE_FUN_ID::FUNC_CHGINFO, allBossChgInfo_},
        {MODULE_ID_JUMPAREA_BOSS_COMPOSE_PANEL, MODULE_FUN_ID::FUNC_BASE_CONFIG, crossBossBaseConfig_},
        {MODULE_ID_NEW_RANDOM_BOSS, CLIENT_GUIDE_FUNCID::FUNC_SEND_BASE_CONFIG, demonBossConfigInfo_},
        {MODULE_ID_ACTIVITY_BOSSTIMER, MODULE_ACTIVITY_BOSSTIMER_FUNCTION::COMMON_WORLDBOSS_LIST,
         worldBossBaseInfo_},
        {MODULE_ID_ACTIVITY_BOSSTIMER, MODULE_ACTIVITY_BOSSTIMER_FUNCTION::HUMAN_WORLDBOSS_LIST,
         humanBossBaseInfo_},
    });
    onReply(MODULE_ID_SINGLE_BOSS_HOME, BOSS_HOME_FUNCID::FUNC_ID_HOT_INFO, &BossCache::updateBossParkNews);
    // Monster and human bosses arrive under one module but different functions, and stay in
    // separate maps.
    onReply(MODULE_ID_ACTIVITY_BOSSTIMER, MODULE_ACTIVITY_BOSSTIMER_FUNCTION::COMMON_WORLDBOSS_CHGINFO,
            guarded([this](const Json& rows) { worldBossChangeInfo_ = mapOf(rows, "ID"); }));
    onReply(MODULE_ID_ACTIVITY_BOSSTIMER, MODULE_ACTIVITY_BOSSTIMER_FUNCTION::HUMAN_WORLDBOSS_CHGINFO,
            guarded([this](const Json& rows) { humanBossChangeInfo_ = mapOf(rows, "ID"); }));
}

// A type other than monster or human gives an absent value, so callers must be ready for that.
Json BossCache::getBossBaseInfoByType(BossType type) const {
    if (type == BossType::BossType_Monster) return worldBossBaseInfo_;
    return type == BossType::BossType_Human ? humanBossBaseInfo_ : Json();
}

Json BossCache::getBossChangeInfoByTypeAndId(BossType type, int bossID) const {
    if (type == BossType::BossType_Monster) return worldBossChangeInfo_[bossID];
    return type == BossType::BossType_Human ? humanBossChangeInfo_[bossID] : Json();
}

// Filed by module first and boss second; `getHeroBaseInfo` must read in the same order.
void BossCache::setHeroBaseInfo(ModuleID module, int bossID, const Json& boss) {
    fileUnder(heroBossBaseInfo_, module, bossID, boss);
}

Json BossCache::getHeroBaseInfo(ModuleID module, int bossID) const {
    return heroBossBaseInfo_[toInt(module)][bossID];
}

void BossCache::setUndergroundBaseInfo(int bossID, const Json& boss) {
    fileUnder(undergroundBossBaseInfo_, bossID, boss);
}

void BossCache::updateBossParkNews(const Json& reply) {
    const Json flag = reply["btnflag"];
    // Only 0 and 1 count: 1 sets the flag, 0 clears it, and another number such as 2 leaves it as
    // it was.
    if (flag == 0 || flag == 1) bossParkHasNew_ = flag == 1;
}
