#pragma once

#include "protocol/ItemInfo.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"
#include "protocol/SocialEnums.h"

/// Chat, hints and announcements. The colours are ids of colour records; a server's own text has no sender.
MESSAGE(SM_TextMessage, (int64_t, ObjID), (int, Color), (int, BgColor), (TextMessageType, Type),
        (int, Position), (std::string, MsgSender), (std::string, MsgContent), (bool, IsRichText),
        (bool, IsVoiceMsg));
MESSAGE(CM_Say, (TextMessageType, MsgType), (std::string, MsgContent));

/// Names the other player; the two list queries name the player's own character.
MESSAGE(CM_FriendOp, (FriendOpCode, OpID), (std::string, OpName));

/// Asks for another player's worn equipment by role name.
MESSAGE(CM_PlayerEquipCheckByName, (std::string, Name));
/// Another player as the observe screen shows him: the worn equipment, his look and his guild.
MESSAGE(SM_PlayerEquipCheck, (std::string, Name), (Job, Job), (Sex, Sex), (int, Hair),
        (Ref<EquipList>, EquipList), (std::string, GuildName), (GuildTitleName, GuildTitle),
        (int, CombatScore));

RECORD(FriendRoleInfo, (std::string, RoleName), (Sex, RoleSex), (Job, RoleJob), (int, RoleLevel),
       (bool, IsOnline));

/// For `FOP_UP_ONLINE` the result is the friend's new state: 1 online, 2 offline.
inline constexpr int kFriendOnline = 1, kFriendOffline = 2;
MESSAGE(SM_FriendOpResult, (FriendOpCode, OpID), (std::string, TargName), (int, OpResult),
        (std::vector<FriendRoleInfo>, RoleInfoVec));
