#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Const.h"
#include "app/models/CacheFamily.h"
#include "app/models/Countdown.h"
#include "protocol/messages/Guild.h"

/// Guild activities and their news flags, join requests, members and the cooperative challenge.
class GuildCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    Json getGuildBossConfigInfo() const { return guildBossBaseInfo_; }
    Json getGuilsBiaocheBaseInfo() const { return biaocheBaseInfo_; }
    Json getCooperateConfigInfo() const { return cooperateConfig_; }
    Json getCooperateChangeInfo() const { return cooperateChange_; }

    Json getGuilsBiaocheChangeInfo() const { return biaocheChgInfo_; }
    int getCooperateTimeCountDown() const { return cooperateChallengeTimeCountDown_.secondsLeft(); }

    void requestGuildActivityListInfo() const;
    Json getGuildActivityListInfo() const { return activityList_; }

    const std::vector<RecruitPlayerInfo>& getrecruitPlayerInfoVec() const { return recruitPlayerInfoVec_; }
    const std::vector<GuildMemberInfo>& getMemberListInfoVer() const { return memberListInfoVer_; }
    /// Empty until a member list has named a chief.
    const std::string& getChiefName() const { return chiefName_; }
    /// The members that the member list showed last, which it shows again after a failed reply. They go
    /// with the guild.
    std::vector<GuildMemberInfo>& memberListTb() { return memberListTb_; }
    /// How many members the guild may have at its level.
    int getGuildMemeberMaxCount() const { return memberMaxCount_; }

    void setActivityHasNew(ModuleID activity, bool hasNew);
    /// Whether that activity, or any, has something new for the player.
    bool ShowGuildActivityRedPoint(std::optional<ModuleID> activity = {}) const;
    bool showGuilsBossRedPoint() const { return ShowGuildActivityRedPoint(ModuleID::MODULE_ID_GUILD_BOSS); }
    bool showGuilsBiaocheRedPoint() const {
        return ShowGuildActivityRedPoint(ModuleID::MODULE_ID_GUILD_BIAOCHE);
    }
    bool ShowGuildRecruitViewRedPoint() const { return recruitNum_ != 0; }
    /// Whether the player may hand out goods for which members have applied.
    bool showGuildStorageRedPoint() const;
    /// Any of the above, for a player who has a guild.
    bool showGuildViewRedPoint() const;

private:
    void onCreate() override;
    void onActivityList(const Json& list);
    void onCooperateConfig(const Json& config);
    void onGuildOpResultInfo(const SM_GuildOpResult& result);
    void refreshRecruits(int serverVersion) const;
    void storeMembers(const std::vector<GuildMemberInfo>& members);
    void playerGuildInfo(const SM_PlayerGuildInfo& info);

    std::set<ModuleID> guildActivityHasNewInfo_;
    std::vector<RecruitPlayerInfo> recruitPlayerInfoVec_;
    std::vector<GuildMemberInfo> memberListInfoVer_;
    std::vector<GuildMemberInfo> memberListTb_;
    std::string chiefName_;
    int recruitNum_ = 0;
    int memberMaxCount_ = GuildMemeberMaxCount;
    Countdown cooperateChallengeTimeCountDown_;
    Json activityList_;
    Json applyListTable_;
    Json biaocheChgInfo_;
    Json guildBossBaseInfo_;
    Json biaocheBaseInfo_;
    Json cooperateConfig_;
    Json cooperateChange_;
};
