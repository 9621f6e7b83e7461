#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// A team is known by its captain's role name.
MESSAGE(CM_AddGroupMember, (std::string, MemberName));
MESSAGE(CM_DelGroupMember, (std::string, MemberName));
MESSAGE(CM_ReqEnterGroup, (std::string, GroupName));

/// `Status` is a team dungeon's ready flag: 0 not ready, anything else ready.
RECORD(GroupMemberInfo, (std::string, RoleName), (int, Level), (Job, Job), (std::string, GuildName),
       (int, Status));

/// The whole team, the captain first; a copy id of 0 is a team bound to no dungeon.
MESSAGE(SM_GroupMember, (int, CopyID), (int64_t, GroupID), (int, GroupType),
        (std::vector<GroupMemberInfo>, MemberInfoVec));
MESSAGE(SM_AddGroupMember, (std::string, RoleName), (int, Level), (Job, Job), (std::string, GuildName),
        (int, Status));
MESSAGE(SM_DelGroupMember, (std::string, MemberName));
MESSAGE(SM_GroupMemberStatus, (int64_t, GroupID), (std::string, RoleName), (int, Status));

RECORD(AroundGroupInfo, (std::string, LeaderName), (int, MemberNum), (std::string, LeaderGuildName));
MESSAGE(SM_AckAroundGroupInfo, (std::vector<AroundGroupInfo>, AroundGroupInfoVec));
