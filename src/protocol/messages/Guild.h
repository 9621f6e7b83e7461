#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"
#include "protocol/SocialEnums.h"

/// The least that an applicant needs: a level for each job, and a combat score.
MESSAGE(CM_GuildApplyCondition, (int, WarLv), (int, WizLv), (int, DaoLv), (int, FightScore),
        (bool, IsAutoAgree));

/// The parameter is a list's version or 0. Only `GOP_MODIFY_RECRUIT` carries conditions.
MESSAGE(CM_GuildOp, (GuildOpCode, OpID), (int, Param), (std::string, ContentStr),
        (Ref<CM_GuildApplyCondition>, ContentExStrWithGuildOpExInfo));

RECORD(GuildVersionInfo, (int, MemberVersion), (int, RecruitVersion));

RECORD(GuildInfo, (std::string, GuildName), (std::string, ChiefName), (int, GuildMemberCnt),
       (int, LevelMemberCnt), (GuildIsApply, Param));

/// `LastLoginDate` is the seconds since the member went offline.
RECORD(GuildMemberInfo, (std::string, PlayerName), (Sex, Sex), (Job, Job), (int, Level), (bool, IsOnline),
       (int64_t, LastLoginDate), (MemberTitleID, TitleID));

RECORD(RecruitPlayerInfo, (std::string, PlayerName), (int, Level));

/// Answers every guild operation, each with the fields that concern it.
MESSAGE(SM_GuildOpResult, (GuildOpCode, OpID), (GuildOpResCode, Res), (GuildOpLimitCode, PowerLv),
        (std::string, OpStr), (GuildVersionInfo, GuildVersionInfo),
        (std::vector<GuildMemberInfo>, GuildMemberInfoVec),
        (std::vector<RecruitPlayerInfo>, RecruitPlayerInfoVec), (std::vector<GuildInfo>, GuildInfoVec),
        (std::vector<std::string>, LogVec), (int, FightScore), (bool, AutoAgree), (int, RecruitWarLevel),
        (int, RecruitWizLevel), (int, RecruitDaoLevel));

/// The name is empty without a guild.
MESSAGE(SM_PlayerGuildInfo, (std::string, GuildName), (int, LevelMemberCount), (GuildOpLimitCode, PowerLv));
