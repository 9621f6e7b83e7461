/*
 * Collects the replies of the character-growth modules: strengthening, wings, fashion, magic
 * spirit, offices and the drop stone. Most are stored whole through the `keep` tables. Those that
 * screens look up by position, level or group are turned into maps as they arrive, so the getters
 * need only an index. `getluckDropStoneInfo` is the exception among the getters, since it requests
 * what it lacks.
 */
#include "app/models/GrowthCache.h"

#include "app/models/JsonMaps.h"
#include "base/Math.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Growth.h"
#include "protocol/functions/Shell.h"

using enum ModuleID;

namespace {

// Request 0 has a single entry whatever the level, so it always uses key 1: request 0 at level 7
// gives 1, request 2 at level 7 gives 7. Filing and reading both go through this function, and
// would miss each other if only one of them changed.
int wingLevelKey(int requestID, int level) {
    return requestID == 0 ? 1 : level;
}

}  // namespace

void GrowthCache::onCreate() {
    keep({
        {MODULE_ID_INNER_STRENGTH, INNER_STRENGTH_FUNCID::FUNC_INNER_STRENGTH_QUERY,
         innerStrengthConfigInfo_},
        {MODULE_ID_HPMP_STRENGTH, HPMP_STRENGTH_FUNCID::FUNC_HPMP_STRENGTH_QUERY, hpmpStrengthConfigInfo_},
        {MODULE_ID_RANKING, RANKING_FUNCID::FUNC_SHOW_RANKING_INFO, guanjueInfo_},
        {MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_QUERY_STRENGTH, curStrengthInfo_},
        {MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_ALLEQUIP_STRENGTH, allEquipStrength_},
        {MODULE_ID_EQUIP_SHENGXING, EQUIP_SHENGXING_FUNCID::FUNC_QUERY, equipShengxingConfig_},
        {MODULE_ID_EQUIP_SUIT, MODULE_FUN_ID::FUNC_BASE_CONFIG, equipSuitConfig_},
        {MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_SEND_CONFIG, wingConfig_},
        {MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_CHGINFO, wingChgData_},
        {MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_SEND_ALL_FASHION_WEARING_INFO,
         fashionWearingConfigInfo_},
        {MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_SEND_MY_FASHION_WEARING_INFO,
         wardrobeInfo_},
        {MODULE_ID_MAGIC_SPIRIT, MAGIC_SPIRIT_FUNCID::FUNC_ID_SEND_BASE_INFO, magicSpiritConfigInfo_},
        {MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_JINGMAI_ABILITY, roleJingmaiAbility_},
    });
    keep({
        {MODULE_ID_OFFICIAL_POSITION, OFFICER_FUNCID::FUNC_SEND_BASE_CONFIG, officerDataInfo_.baseInfo},
        {MODULE_ID_OFFICIAL_POSITION, OFFICER_FUNCID::FUNC_SEND_CHG_INFO, officerDataInfo_.changeInfo},
        {MODULE_ID_LUCK_DROP_STONE, LUCK_DROP_STONE_FUNCID::FUNC_SEND_BASE_INFO, luckDropStoneInfo_.baseInfo},
        {MODULE_ID_LUCK_DROP_STONE, LUCK_DROP_STONE_FUNCID::FUNC_SEND_CHG_INFO,
         luckDropStoneInfo_.changeInfo},
    });
    // The rows become a map from position to item ID, the form that `getConstItemIDByEquipPos`
    // indexes. A row with `pos` 3 and `itemid` 500 is found under 3 as 500.
    onReply(MODULE_EQUIP_STRENGTH, EQUIPPOS_FUNCID::FUNC_SEND_BASE_INFO,
            guarded([this](const Json& rows) { equipPosInfo_ = mapOf(rows, "pos", "itemid"); }));
    onReply(MODULE_ID_WING, WING_FUNC_ID::FUNC_ID_ABIL_REQ, &GrowthCache::fileWingAbility);
    // The table above already stores this reply whole. This second handler draws the names by
    // level out of its `config` rows.
    onReply(MODULE_ID_MAGIC_SPIRIT, MAGIC_SPIRIT_FUNCID::FUNC_ID_SEND_BASE_INFO,
            guarded([this](const Json& base) { fileRows(memberNameTb_, base["config"], "level", "name"); }));
    // Both task maps use the group ID as key, so one ID finds a group's task list in the first and
    // its current task in the second.
    onReply(MODULE_ID_OFFICIAL_POSITION_TASK, OFFICER_TASK_FUNCID::FUN_BASE_INFO,
            guarded([this](const Json& groups) {
                officerTaskInfo_.baseInfo = mapOf(groups, "groupid", "tasklist");
            }));
    onReply(MODULE_ID_OFFICIAL_POSITION_TASK, OFFICER_TASK_FUNCID::FUN_CHG_INFO,
            guarded([this](const Json& groups) {
                officerTaskInfo_.changeInfo = mapOf(groups, "groupid", "curtask");
            }));
}

// The result is empty until the base information has come, and also for a position that it doesn't
// mention.
std::optional<int> GrowthCache::getConstItemIDByEquipPos(EquipPos position) const {
    return equipPosInfo_[toInt(position)].toInt();
}

Json GrowthCache::getWingAbilityAttr(int requestID, int level) const {
    return wingAbilityAttr_[requestID][wingLevelKey(requestID, level)];
}

void GrowthCache::fileWingAbility(const Json& ability) {
    // 0 is a valid request ID, so the test is whether the number is there at all, not whether it
    // is zero.
    const auto requestID = ability["reqid"].toInt();
    if (!requestID) return;
    fileUnder(wingAbilityAttr_, *requestID, wingLevelKey(*requestID, ability["level"].asInt()), ability);
}

// The first row that matches either argument wins, so with both given the order of the rows
// decides. For ID 7 and type 2, a row of type 2 that stands before the row with ID 7 is returned.
// With no match, or no argument, the result is an empty `Json`.
Json GrowthCache::getFashionWearInfoWithIDOrWearType(std::optional<int> fashionID,
                                                     std::optional<int> type) const {
    for (const Json fashion : fashionWearingConfigInfo_) {
        if (fashionID && fashion["FashionWearingID"] == *fashionID) return fashion;
        if (type && fashion["FashionWearingType"] == *type) return fashion;
    }
    return {};
}

std::pair<int, int> GrowthCache::getCurofficerLvAndMaxLv() const {
    // Until the base information arrives the highest level is given as 1.
    return {officerDataInfo_.changeInfo["currLevel"].asInt(), officerDataInfo_.baseInfo["MaxLevel"].asInt(1)};
}

// Gives the pair only when both halves are there, and otherwise asks for one missing half, the
// base first. From an empty cache, the first call requests the base and a call after its reply
// requests the changes. Nothing here follows up by itself, so the caller has to call again once a
// reply has come.
std::optional<BaseAndChange> GrowthCache::getluckDropStoneInfo() const {
    using enum LUCK_DROP_STONE_FUNCID;
    const bool hasBase = luckDropStoneInfo_.baseInfo.present();
    if (hasBase && luckDropStoneInfo_.changeInfo.present()) return luckDropStoneInfo_;
    request(MODULE_ID_LUCK_DROP_STONE, hasBase ? FUNC_SEND_CHG_INFO : FUNC_SEND_BASE_INFO);
    return std::nullopt;
}
