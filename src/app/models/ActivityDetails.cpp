/*
 * Drives most activity modules from one table. `onCreate` registers each row's base reply with
 * `attach` and its change reply, if it has one, with `merge`; both ask `recordsOf` which entries
 * of the activity centre or cross-server list are meant. The records are the stored ones, so a
 * write here is seen by whoever reads those lists. The lists must have arrived before a base
 * reply, and the base before a change, or there is nothing to write to. Gold fighting has its own
 * pair of handlers because its records carry two details.
 */
#include "app/models/ActivityDetails.h"

#include <optional>

#include "app/models/ActivityCenterCache.h"
#include "app/models/CrossServerCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "base/Text.h"
#include "protocol/ActivityEnums.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Dungeons.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Shops.h"

using enum ModuleID;

namespace {

/// The lists that hold an activity, and how its record is found there.
enum Placement {
    // Each value is a bit of its own, so a rule can combine lists: `kDaily | kLimited` is 5 and
    // selects both. The values are unrelated to the numbers of `ACTIVITY_TYPE`.
    kDaily = 1,
    kChallenge = 2,
    kLimited = 4,
    kCrossServer = 8,
    /// The module has several records, whose `Param` is the payload's `ID`.
    kByInstance = 16,
};

// Both counts go on the record itself, not into its `ExtendInfo`, and the payload's `lefttimes` is
// stored as `LeftTimes`.
void mergeFireworks(Json record, const Json& change) {
    record.set("MapLeftTime", change["MapLeftTime"]);
    record.set("LeftTimes", change["lefttimes"]);
}

// Here the count keeps its lower-case key on the record, unlike `mergeFireworks`, so readers must
// use the spelling that belongs to the module.
void mergeNewFireworks(Json record, const Json& change) {
    record.set("lefttimes", change["lefttimes"]);
}

// Moves the payload's `bossinfos` into the detail as `BossInfo`. It can't go through `copied`,
// which uses one key for both sides.
void mergeBossInfo(Json record, const Json& change) {
    record["ExtendInfo"].set("BossInfo", change["bossinfos"]);
}

// The change brings only the escorts used, so the rest is worked out from the maximum in the base:
// 3 allowed and 1 used give a `leftTimes` of 2. If either number is missing, the earlier
// `leftTimes` stays.
void mergeEscortsLeft(Json record, const Json& change) {
    Json detail = record["ExtendInfo"];
    const auto allowed = detail["DayBiaoCheMaxTimes"].toInt();
    const auto used = change["currBiaoCheTimes"].toInt();
    // Widened before subtracting, so that extreme values can't overflow an int.
    if (allowed && used) detail.set("leftTimes", int64_t{*allowed} - *used);
}

/// The gold-fighting maps have a paid and a free entry, and every record carries both. Null for any other.
const char* goldDetailKey(const Json& payload) {
    if (payload["EnterType"] == GOLD_TYPE::ENTER_MAP_TYPE_YB) return "ExtendInfo";
    return payload["EnterType"] == GOLD_TYPE::ENTER_MAP_TYPE_FREE ? "ExtendInfo_Free" : nullptr;
}

}  // namespace

// A row of the table below. `merge` copies the members in `copied` first and calls `mergeMore`
// afterwards, for what needs another key, another place or a calculation.
struct ActivityDetails::Rule {
    ModuleID module;
    FuncID base;
    // Empty for a module that has no change reply to register.
    std::optional<FuncID> change;
    // One or more list bits of `Placement`, with `kByInstance` added where the module alone
    // doesn't identify a record.
    int placement;
    /// The members that a change copies into the detail, also when it lacks them.
    const char* copied;
    void (*mergeMore)(Json record, const Json& change) = nullptr;
};

namespace {

// Rows may share function numbers, as the four cross-server ones do, because replies are
// registered by module and function together. The keys in `copied` are separated by single spaces
// and must match the payload's spelling exactly.
constexpr ActivityDetails::Rule kRules[] = {
    {MODULE_ID_ACTIVITY_SINGLECOPY, MODULE_ACTIVITY_SINGLECOPY_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_SINGLECOPY_FUNCTION::SEND_CHANGEINFO, kDaily | kByInstance, "MaxTimes LeftTimes"},
    {MODULE_ID_ACTIVITY_YANHUA, MODULE_ACTIVITY_YANHUA_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_YANHUA_FUNCTION::SEND_CHANGEINFO, kDaily | kByInstance,
     "NeedItemID NeedItemNum EnterNeedInfo", mergeFireworks},
    {MODULE_ID_YANHUA_NEW, MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CONFIG,
     MODULE_ACTIVITY_YANHUANEW_FUNCTION::FUNC_SEND_CHGINFO, kDaily | kByInstance, "", mergeNewFireworks},
    {MODULE_ID_TOWER_DEFENCE, TOWER_DEFENCE_FUNCID::FUNC_ID_SEND_BASECONFIG,
     TOWER_DEFENCE_FUNCID::FUNC_ID_SEND_CHANGEINFO, kDaily, "LeftTimes"},
    {MODULE_ID_ACTIVITY_ANSWER_QUESTION, MODULE_ACTIVITY_ANSWER_QUESTION_FUNCTION::SEND_QUESTION_INFO,
     std::nullopt, kDaily, ""},
    {MODULE_ID_ACTIVITY_SINGLEBOSS, MODULE_ACTIVITY_SINGLE_BOSS_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_SINGLE_BOSS_FUNCTION::SEND_CHANGEINFO, kDaily, "LeftTimes MaxTimes Status"},
    {MODULE_ID_UNDERGROUND_MINE, UNDERGROUND_MINE_FUNCID::FUNC_ID_SEND_BASECONFIG,
     UNDERGROUND_MINE_FUNCID::FUNC_ID_SEND_CHANGEINFO, kDaily, "LeftTimes TotalTimes TipInfo"},
    {MODULE_ID_ACTIVITY_SIXLEVEL, MODULE_ACTIVITY_SIXLEVEL_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_SIXLEVEL_FUNCTION::SEND_CHANGEINFO, kDaily, "Status LeftBuyTimes", mergeBossInfo},
    {MODULE_ID_ACTIVITY_SANREN, MODULE_ACTIVITY_SIXLEVEL_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_SIXLEVEL_FUNCTION::SEND_CHANGEINFO, kDaily, "Status LeftStaySeconds"},
    {MODULE_ID_ACTIVITY_DART_CART, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO,
     PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHG_INFO, kDaily | kLimited,
     "Status currBiaoCheLeftSeconds bIsInDoublePrizeTime", mergeEscortsLeft},
    {MODULE_ID_ACTIVITY_BOSSTIMER, MODULE_ACTIVITY_BOSSTIMER_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_BOSSTIMER_FUNCTION::SEND_CHANGEINFO, kChallenge | kByInstance,
     "TimeDesc CreateTime LeftSeconds"},
    {MODULE_ID_ACTIVITY_DXDB, MODULE_ACTIVITY_DXDB_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_DXDB_FUNCTION::SEND_CHANGEINFO, kLimited, "Status LeftSeconds"},
    {MODULE_ID_ACTIVITY_DUOBAOQIBING, MODULE_ACTIVITY_DBQB_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_DBQB_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_ACTIVITY_GOLDPIG, MODULE_ACTIVITY_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_ACTIVITY_NINE_TOWERS, MODULE_ACTIVITY_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_ALL_PEOPLE_FIGHT, MODULE_ACTIVITY_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_ACTIVITY_MOLONG_BOSS, MODULE_ACTIVITY_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_MONSTER_ATTACK_CITY, MODULE_MONSTER_ATTACK_CITY_FUNCTION::SEND_BASECONFIG,
     MODULE_MONSTER_ATTACK_CITY_FUNCTION::SEND_CHANGEINFO, kLimited, "Status"},
    {MODULE_ID_ACTIVITY_VLG_DUOBAO, MODULE_ACTIVITY_VLG_DUOBAO_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_VLG_DUOBAO_FUNCTION::SEND_CHANGEINFO, kLimited, "Status LeftTimes MaxTimes"},
    {MODULE_ID_ACTIVITY_VLG, MODULE_ACTIVITY_VLG_FUNCTION::SEND_BASECONFIG,
     MODULE_ACTIVITY_VLG_FUNCTION::SEND_CHANGEINFO, kLimited,
     "TimeDesc PowerStyle VLGGuildName VLGGuildChief VLGGuildManager1 VLGGuildManager2 "
     "TreasureMapLeftTime TreasureMapBossStatus"},
    {MODULE_ID_JUMPAREA_FIGHTING, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG,
     JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO, kCrossServer | kLimited, "Status"},
    {MODULE_ID_JUMPAREA_ATTACK_DEFENCE, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG,
     JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO, kCrossServer | kLimited, "Status"},
    {MODULE_ID_JUMPAREA_DIG_MINE, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG,
     JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO, kCrossServer | kLimited, "Status"},
    {MODULE_ID_JUMPAREA_VLG, JUMPAREA_FUNCID::FUNC_ID_SEND_BASECONFIG,
     JUMPAREA_FUNCID::FUNC_ID_SEND_CHANGEINFO, kCrossServer | kLimited,
     "VLGGuildName VLGGuildChief VLGGuildManager1 VLGGuildManager2 Status"},
};

}  // namespace

void ActivityDetails::onCreate() {
    for (const Rule& row : kRules) {
        // The callbacks outlive this loop and keep only the rule's address, which stays valid
        // because `kRules` has static storage.
        const Rule* rule = &row;
        onReply(rule->module, rule->base, guarded([this, rule](const Json& base) { attach(*rule, base); }));
        if (!rule->change) continue;
        onReply(rule->module, *rule->change,
                guarded([this, rule](const Json& change) { merge(*rule, change); }));
    }
    onReply(MODULE_ID_YB_FIGHTING, GOLD_FUNCID::FUNC_ID_BASECONFIG,
            &ActivityDetails::updateActivitGoldBaseInfo);
    onReply(MODULE_ID_YB_FIGHTING, GOLD_FUNCID::FUNC_ID_CHGINFO,
            &ActivityDetails::updateActivityGoldChangeInfo);
}

void ActivityDetails::attach(const Rule& rule, const Json& base) {
    // Each record gets a clone of its own. An activity listed under two tabs would otherwise share
    // one detail, and later merges would also alter the reply that the screens share. A repeated
    // base reply replaces the detail whole, including what changes had merged into it.
    for (Json& record : recordsOf(rule, base)) record.set("ExtendInfo", base.clone());
}

void ActivityDetails::merge(const Rule& rule, const Json& change) {
    // Without this, an empty reply would overwrite every copied member with an absent value.
    if (change.absent()) return;
    for (const Json& record : recordsOf(rule, change)) {
        Json detail = record["ExtendInfo"];
        // A change that comes before its base is dropped, together with the part that `mergeMore`
        // would have put on the record itself.
        if (detail.absent()) continue;
        // For "Status LeftSeconds" this sets two members of the detail and leaves the others as
        // the base had them.
        for (const std::string& key : stringSplit(rule.copied, " ")) detail.set(key, change[key]);
        if (rule.mergeMore) rule.mergeMore(record, change);
    }
}

// Goes through the four lists, skips those whose bit the rule lacks, and takes at most one record
// from each. With `kDaily | kByInstance` and a payload `ID` of 7, the result is the daily record
// of that module whose `Param` is 7, or nothing.
std::vector<Json> ActivityDetails::recordsOf(const Rule& rule, const Json& payload) const {
    const bool byInstance = rule.placement & kByInstance;
    // Without an `ID` there is no telling which of the module's records is meant, so none is
    // touched.
    if (byInstance && !payload.has("ID")) return {};

    const ActivityCenterCache& center = model().activityCenter();
    const std::pair<Placement, Json> lists[] = {
        {kCrossServer, model().crossServer().getCrossActivityBaseInfo()},
        {kDaily, center.activitiesOf(ACTIVITY_TYPE::EVERYDAY)},
        {kChallenge, center.activitiesOf(ACTIVITY_TYPE::CHALLENGE)},
        {kLimited, center.activitiesOf(ACTIVITY_TYPE::LIMITTIME)},
    };
    std::vector<Json> records;
    for (const auto& [place, list] : lists) {
        if (!(rule.placement & place)) continue;
        for (const Json record : list) {
            if (record["ModuleID"] != rule.module || (byInstance && record["Param"] != payload["ID"]))
                continue;
            records.push_back(record);
            // Leaves only this list. A rule with two list bits goes on to the next and can return
            // two records.
            break;
        }
    }
    return records;
}

// The reply isn't tied to one record: `EnterType` selects the member, and every gold-fighting
// record receives its own clone under it. A paid reply with three such records sets `ExtendInfo`
// on all three and leaves their `ExtendInfo_Free` alone.
void ActivityDetails::updateActivitGoldBaseInfo(const Json& base) {
    const char* key = goldDetailKey(base);
    if (!key) return;
    for (Json& record : goldFightingRecords()) record.set(key, base.clone());
}

void ActivityDetails::updateActivityGoldChangeInfo(const Json& change) {
    const char* key = goldDetailKey(change);
    if (!key) return;
    // The change is kept whole under `GoldInfoTab`, beside the base members, so the next one
    // replaces it instead of being merged member by member.
    for (const Json& record : goldFightingRecords()) record[key].set("GoldInfoTab", change);
}

// Unlike `recordsOf`, this doesn't stop at the first match, since one reply concerns all
// gold-fighting entries of the limited-time tab.
std::vector<Json> ActivityDetails::goldFightingRecords() const {
    std::vector<Json> records;
    for (const Json record : model().activityCenter().activitiesOf(ACTIVITY_TYPE::LIMITTIME)) {
        if (record["ModuleID"] == MODULE_ID_YB_FIGHTING) records.push_back(record);
    }
    return records;
}
