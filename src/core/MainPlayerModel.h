#pragma once

#include <string>
#include <vector>

#include "core/player/CombatAttributes.h"
#include "core/player/HeroManager.h"
#include "core/player/Inventory.h"
#include "core/player/PlayerValues.h"
#include "core/player/StateKeeper.h"
#include "core/world/WorldPlayer.h"
#include "protocol/SocialEnums.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Social.h"

class SM_GuildOpResult;
class SM_PlayerGuildInfo;

/// The player's character as the server reports it; its bases hold the numbers, the fighting values, the
/// items and what it does in the world. A message is applied here before any listener hears it, and the `LM_`
/// messages about the change are posted after them.
class MainPlayerModel : public StateKeeper,
                        public PlayerValues,
                        public CombatAttributes,
                        public Inventory,
                        public WorldPlayer {
public:
    /// Empty outside the game, where `GameController::getMainPlayer` gives nothing.
    static MainPlayerModel& getInstance();

    MainPlayerModel();
    void endSubscriptions() override;

    /// For `GameController`.
    void enter(const SM_EnterGame& character);

    int64_t getObjID() const { return objID_; }
    const std::string& getName() const { return name_; }
    Sex getSex() const { return sex_; }
    Job getCareer() const { return career_; }
    int getHairID() const { return hairID_; }
    /// Absent outside the game.
    Ref<HeroManager> getHeroManager() const;
    int64_t getNextExp() const { return nextExp_; }
    /// Empty without a guild, or a team.
    const std::string& getGuildName() const { return guildName_; }
    const std::string& getGroupName() const { return groupName_; }

    /// The player's friends, in the order of the last list with those made since appended.
    const std::vector<FriendRoleInfo>& getFriendInfoVec() const { return friends_; }

    /// The rank in the guild.
    GuildOpLimitCode getPowerLv() const { return powerLv_; }
    /// The guild's members and its join requests as the last full list replies gave them, with their
    /// versions; both empty, at version 0, without a guild.
    int getGuildMemberInfoVersion() const { return memberInfoVersion_; }
    const std::vector<GuildMemberInfo>& getGuildMemberInfoVec() const { return members_; }
    int getRecruitInfoVersion() const { return recruitInfoVersion_; }
    const std::vector<RecruitPlayerInfo>& getRecruitPlayerInfoVec() const { return recruits_; }

private:
    void applyValue(IntValueType type, int64_t value);
    void onIntValue(const SM_IntValueChanged& message);
    void onStrValue(const SM_StrValueChanged& message);
    void onGuildInfo(const SM_PlayerGuildInfo& message);
    void onGuildOp(const SM_GuildOpResult& message);
    void setGuild(std::string name, GuildOpLimitCode rank);
    void onFriendOp(const SM_FriendOpResult& result);
    void onAddExp(const SM_AddExp& message);
    void onAbility(const SM_PlayerAbility& message);
    void onHP(const SM_HPChanged& message);
    void onHPMP(const SM_HPMPChanged& message);

    int64_t objID_ = 0;
    std::string name_;
    Sex sex_ = Sex::NONE;
    Job career_ = Job::JOB_NONE;
    int hairID_ = 0;
    int64_t nextExp_ = 0;
    std::string guildName_;
    std::string groupName_;
    GuildOpLimitCode powerLv_{};
    int memberInfoVersion_ = 0;
    std::vector<GuildMemberInfo> members_;
    int recruitInfoVersion_ = 0;
    std::vector<FriendRoleInfo> friends_;
    std::vector<RecruitPlayerInfo> recruits_;
    Ref<HeroManager> heroes_;
};
