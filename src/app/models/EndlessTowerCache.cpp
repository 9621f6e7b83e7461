/*
 * Keeps the endless tower's base information, the player's progress and the prizes by level, and
 * derives from them what the tower screens show. Replies are stored first and then announced as a
 * local message, so a listener can read the new state back through the getters. The status methods
 * work from the stored replies alone, and have distinct answers for data that has not come yet.
 * The action methods only send requests or repeat a stored prize; the progress itself changes when
 * the server's next change information arrives.
 */
#include "app/models/EndlessTowerCache.h"

#include "app/models/JsonMaps.h"
#include "app/models/Model_ModuleSwitch.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum ENDLESS_FIGHTIN_FUNCID;

constexpr ModuleID kTower = ModuleID::MODULE_ID_ENDLESS_FIGHTIN;
constexpr int kLevelsPerBoss = 5;
// The prize flags come as an array of numbers with one bit for each boss, 32 to a number.
constexpr int kFlagsPerWord = 32;

void announce(ENDLESS_FIGHTIN_FUNCID function, const Json& data) {
    postKivMsg(LocalMsgID::LM_KIV_ENDLESSFIGHTIN, Json::object({{"funcID", function}, {"data", data}}));
}

// An absent reply neither wipes the stored data nor wakes the listeners. The field is set before
// the message goes out, so that nobody who reacts to it reads the old data.
void store(Json& field, ENDLESS_FIGHTIN_FUNCID function, const Json& data) {
    if (data.absent()) return;
    field = data;
    announce(function, data);
}

}  // namespace

void EndlessTowerCache::onCreate() {
    onReply(kTower, FUN_BASE_INFO,
            guarded([this](const Json& data) { store(endlessFightInInfo_.baseInfo, FUN_BASE_INFO, data); }));
    onReply(kTower, FUN_CHG_INFO,
            guarded([this](const Json& data) { store(endlessFightInInfo_.chgInfo, FUN_CHG_INFO, data); }));
    onReply(kTower, FUN_SHOW_PRIZE, &EndlessTowerCache::filePrize);
}

// The level is the key in the prize map, so a reply without one can't be filed and is dropped
// without a message.
void EndlessTowerCache::filePrize(const Json& prize) {
    if (!prize.has("Level")) return;
    fileUnder(endlessFightInInfo_.rewardInfo, prize["Level"], prize);
    announce(FUN_SHOW_PRIZE, prize);
}

bool EndlessTowerCache::EndlessFightIn_canFightIn() const {
    const Json& progress = endlessFightInInfo_.chgInfo;
    // The gift counts only when both hold: the server lists something in it and the draw flag is
    // 1.
    const bool giftWaits = !progress["daygift"].empty() && progress["drawflag"] == 1;
    return progress["CurrFightingLv"] == 1 || progress["leftturn"].asInt() > 0 || giftWaits;
}

bool EndlessTowerCache::EndlessFightIn_hasHotPoint() const {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_ENDLESS_FIGHTIN) &&
           EndlessFightIn_canFightIn();
}

// The checks run from missing data to the real comparison, so a screen can tell "not loaded" from
// "too weak". With a `MaxLv` of 50, level 50 is still to be fought and is judged by combat score,
// while level 51 means the tower is cleared. A score equal to the needed one is enough.
EndlessFightStatus EndlessTowerCache::EndlessFightIn_fightInStatus() const {
    const auto top = endlessFightInInfo_.baseInfo["MaxLv"].toInt();
    const auto level = endlessFightInInfo_.chgInfo["CurrFightingLv"].toInt();
    const auto needed = endlessFightInInfo_.chgInfo["NeedCombatScore"].toInt64();
    if (!top) return EndlessFightStatus::NoConfig;
    if (!level || !needed) return EndlessFightStatus::NoProgress;
    if (*level > *top) return EndlessFightStatus::Cleared;
    const bool strongEnough = MainPlayerModel::getInstance().getCombatScore() >= *needed;
    return strongEnough ? EndlessFightStatus::Ready : EndlessFightStatus::TooWeak;
}

// Every fifth level has a boss: level 10 gives boss 2, and level 7 gives 0.
int EndlessTowerCache::EndlessFightIn_getBossStageID(int level) {
    return level % kLevelsPerBoss == 0 ? level / kLevelsPerBoss : 0;
}

// Bosses count from 1 and bits from 0, hence the `boss - 1`. Boss 34 is at index 33, which is word
// 1, bit 1.
std::optional<bool> EndlessTowerCache::EndlessFightIn_bossRewardStatus(int boss) const {
    if (boss < 1) return std::nullopt;
    const auto word = endlessFightInInfo_.chgInfo["PrizeFlags"][(boss - 1) / kFlagsPerWord].toInt64();
    if (!word) return std::nullopt;
    return (*word >> (boss - 1) % kFlagsPerWord & 1) != 0;
}

// Levels below the current one are done, those above are still to come. Only a boss level that is
// done needs the second look, at whether its reward was collected.
EndlessStageType EndlessTowerCache::EndlessFightIn_getStageStatus(int level) const {
    using enum EndlessStageType;
    const auto current = endlessFightInInfo_.chgInfo["CurrFightingLv"].toInt();
    if (!current) return EndlessFightIn_StageType_unknown;
    const bool boss = EndlessFightIn_getBossStageID(level) != 0;
    if (level == *current)
        return boss ? EndlessFightIn_StageType_Boss_cur : EndlessFightIn_StageType_Normal_cur;
    if (level > *current)
        return boss ? EndlessFightIn_StageType_Boss_after : EndlessFightIn_StageType_Normal_after;
    if (!boss) return EndlessFightIn_StageType_Normal_before;
    return EndlessFightIn_getRewardStatus(level) == EndlessRewardStatus::Claimable
               ? EndlessFightIn_StageType_Boss_beforeAndNotGainReward
               : EndlessFightIn_StageType_Boss_before;
}

EndlessRewardStatus EndlessTowerCache::EndlessFightIn_getRewardStatus(int level) const {
    const int boss = EndlessFightIn_getBossStageID(level);
    if (boss == 0) return EndlessRewardStatus::NoBoss;
    // The current level counts as ahead too, because its boss has not been beaten yet.
    if (level >= endlessFightInInfo_.chgInfo["CurrFightingLv"].asInt()) return EndlessRewardStatus::Ahead;
    // A missing flag is read as taken, so the screen doesn't offer a reward that the server has
    // said nothing about. With current level 11, level 10 belongs to boss 2: bit 1 of word 0 clear
    // means claimable, set means taken.
    return EndlessFightIn_bossRewardStatus(boss).value_or(true) ? EndlessRewardStatus::Taken
                                                                : EndlessRewardStatus::Claimable;
}

void EndlessTowerCache::EndlessFightIn_doAction_queryInfo() const {
    request(kTower, FUN_CHG_INFO);
    request(kTower, FUN_BASE_INFO);
}

void EndlessTowerCache::EndlessFightIn_doAction_fight() const {
    request(kTower, FUN_ENTER_ACTIVITY);
}

// Nothing is marked as taken here. The reward stays claimable in the cache until change
// information with the new flags replaces the old.
void EndlessTowerCache::EndlessFightIn_doAction_gainReward(int level) const {
    request(kTower, FUN_GET_PRIZE, Json::object({{"Level", level}}));
}

void EndlessTowerCache::EndlessFightIn_doAction_lookupReward(int level) const {
    // This leans on the order of the enum: `NoBoss` and `Taken` come before `Claimable` and stop
    // here, while `Claimable` and `Ahead` go on. Reordering the values would change which levels
    // can be looked up.
    if (EndlessFightIn_getRewardStatus(level) < EndlessRewardStatus::Claimable) return;
    if (const Json prize = endlessFightInInfo_.rewardInfo[level]; prize.present()) {
        // The message has the same form as the one `filePrize` sends for a fresh reply, so a
        // listener needn't know whether the prize was already cached.
        announce(FUN_SHOW_PRIZE, prize);
    } else {
        request(kTower, FUN_SHOW_PRIZE, Json::object({{"Level", level}}));
    }
}
