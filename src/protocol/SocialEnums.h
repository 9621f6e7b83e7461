/*
 * Declares the enumerations for chat, friends, red bags and guilds through NAMED_ENUM, which also
 * keeps each declaration as text. Renaming a member therefore changes the name that is looked up
 * at run time as well as the one in code.
 */
#pragma once

#include "protocol/NameTable.h"

NAMED_ENUM(TextMessageType,
    MSGTYPE_NORMAL = 0,
    MSGTYPE_SAY = 1,
    MSGTYPE_WHISPER = 2,
    MSGTYPE_GROUP = 3,
    MSGTYPE_GUILD = 4,
    MSGTYPE_MAP = 5,
    MSGTYPE_SERVER = 6,
    MSGTYPE_HORN = 7,
    MSGTYPE_SMALL_HORN = 8,
    MSGTYPE_ROLL = 9,
    MSGTYPE_HINT = 10,
    MSGTYPE_HINT_EX = 11,
    MSGTYPE_CENTERTIP = 12,
    MSGTYPE_LEFTTIP = 13);

// No member is 0, so a value-initialised code names no operation, and nameOf writes it as "0".
NAMED_ENUM(FriendOpCode,
    FOP_FRIEND_LIST = 1,
    FOP_REQ_ADD = 2,
    FOP_REQADDFRIEND_LIST = 3,
    FOP_ADD_FRIEND = 4,
    FOP_IGNORE_ADD = 5,
    FOP_DEL_FRIEND = 6,
    FOP_UP_ONLINE = 7);

NAMED_ENUM(REDBAG_TYPE,
    WORLD_RED_BAG = 1,
    GUILD_RED_BAG = 2);

// Serves both directions: CM_GuildOp asks with it, and SM_GuildOpResult repeats the type in its
// own OpID.
NAMED_ENUM(GuildOpCode,
    GOP_CREAT_GUILD = 1,
    GOP_GET_ALL_GUILD_INFO = 2,
    GOP_REQ_JOIN = 3,
    GOP_CANCEL_REQ = 4,
    GOP_LEAVE_GUILD = 5,
    GOP_REQ_DISBAND = 6,
    GOP_GET_VERSION_INFO = 7,
    GOP_GET_MEMBER = 8,
    GOP_GET_RECRUIT = 9,
    GOP_ADD_MEMBER_FROMREQ = 10,
    GOP_REFUSE_REQ = 11,
    GOP_QUERY_RECRUIT = 12,
    GOP_MODIFY_RECRUIT = 13,
    GOP_DEL_MEMBER = 14,
    GOP_MOVE_MEMBER = 15,
    GOP_POWER_CHG = 16,
    GOP_GET_RESOURCE_LOG = 17);

/// After `RES_SAME_VERSION` no list follows: the client's is current.
NAMED_ENUM(GuildOpResCode,
    RES_FAILED = 0,
    RES_SUCCESS = 1,
    RES_SAME_VERSION = 2);

/// A player's power in the guild.
NAMED_ENUM(GuildOpLimitCode,
    INVALID_POWER = 0,
    NORMAL_POWER = 1,
    MANAGER_POWER = 2,
    CHIEF_POWER = 3);

// The order is the reverse of GuildOpLimitCode: a chief is 1 here and 3 there, while a manager is
// 2 in both. Do not cast one to the other.
NAMED_ENUM(MemberTitleID,
    GUILD_CHIEF_TITLEID = 1,
    GUILD_MANAGER_TITLEID = 2,
    GUILD_NORMAL_TITLEID = 3);

/// An observed player's guild title.
NAMED_ENUM(GuildTitleName,
    TITLENAME_NONE = 0,
    TITLENAME_CHIEF = 1,
    TITLENAME_MANAGER = 2,
    TITLENAME_MEMBER = 3);

// The type of Param in GuildInfo.
NAMED_ENUM(GuildIsApply,
    unApplyed = 0,
    applyed = 1);

/// Anything above `STATUS_FREE` is planted.
NAMED_ENUM(GUILD_FARM_FIELD_STATUS,
    STATUS_LOCKED = 0,
    STATUS_FREE = 1,
    STATUS_GROW = 2,
    STATUS_MATURE = 3);

// Two sets of states share this enumeration. Their numbers must stay apart, as nameOf returns the
// first member with a value: 10 gives GVG_STATUS_NO_REQ, and 3, which is no member, gives "3".
NAMED_ENUM(GUILD_PROMISEFIGHT_DEFINE,
    // The state of the guild fights
    STATUS_CLOSE = 0,
    STATUS_SHOW_FIGHTING_LIST = 1,
    STATUS_DO_FIGHTING = 2,

    // Between the player's guild and a listed one
    GVG_STATUS_NO_REQ = 10,
    GVG_STATUS_HAVE_BEEN_REQED = 11);
