#pragma once

#include <optional>

#include "app/models/CacheFamily.h"

struct EndlessFightInInfo {
    Json baseInfo = Json::object();
    Json chgInfo = Json::object();
    /// A map by level.
    Json rewardInfo = Json::object();
};

enum class EndlessStageType {
    EndlessFightIn_StageType_unknown,
    EndlessFightIn_StageType_Normal_before,
    EndlessFightIn_StageType_Normal_cur,
    EndlessFightIn_StageType_Normal_after,
    EndlessFightIn_StageType_Boss_before,
    EndlessFightIn_StageType_Boss_beforeAndNotGainReward,
    EndlessFightIn_StageType_Boss_cur,
    EndlessFightIn_StageType_Boss_after,
};

enum class EndlessFightStatus { NoProgress = -2, NoConfig, Ready, TooWeak, Cleared };
enum class EndlessRewardStatus { NoBoss = -1, Taken, Claimable, Ahead };

/// The endless tower. Each reply that it keeps is passed on as `LM_KIV_ENDLESSFIGHTIN`: `funcID` and `data`.
class EndlessTowerCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    const EndlessFightInInfo& EndlessFightIn_getInfo() const { return endlessFightInInfo_; }
    /// Whether there is something to do: the first floor, a turn or the daily gift.
    bool EndlessFightIn_canFightIn() const;
    bool EndlessFightIn_hasHotPoint() const;
    EndlessFightStatus EndlessFightIn_fightInStatus() const;
    /// The boss of a level, counted from 1; 0 for a level without one.
    static int EndlessFightIn_getBossStageID(int level);
    EndlessStageType EndlessFightIn_getStageStatus(int level) const;
    EndlessRewardStatus EndlessFightIn_getRewardStatus(int level) const;

    void EndlessFightIn_doAction_queryInfo() const;
    void EndlessFightIn_doAction_fight() const;
    void EndlessFightIn_doAction_gainReward(int level) const;
    /// Announces a reward that is still to be had, from the cache or by asking the server.
    void EndlessFightIn_doAction_lookupReward(int level) const;

private:
    void onCreate() override;
    void filePrize(const Json& prize);
    /// Whether a boss's reward was taken; nothing when the server sent no flag for it.
    std::optional<bool> EndlessFightIn_bossRewardStatus(int boss) const;

    EndlessFightInInfo endlessFightInInfo_;
};
