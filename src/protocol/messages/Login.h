#pragma once

#include "protocol/Message.h"
#include "protocol/UiEnums.h"

// The way into the game, in the order in which it is walked; see PROTOCOL.md.

/// The channel is the package id with bit 31 set, or the publisher's id in a review build. The request
/// information is the unique id of the account that logged in last, if any.
MESSAGE(CM_ReqServerList, (int64_t, ChannelID), (std::string, ReqInfo));

/// `Param1` is the server's status and `Param2` holds `AreaServerTag` bits.
RECORD(ServerListEntry, (int, ServerID), (int, ShowServerID), (std::string, ServerName),
       (std::string, ServerGroupName), (std::string, LoginGateIP), (int, LoginGatePort), (int, Param1),
       (int, Param2));

/// One batch. The list ends with an entry tagged `lastrecord`, or with an empty batch.
MESSAGE(SM_AckServerList, (std::vector<ServerListEntry>, ServerList));

/// The functions of `SM_LG_JSONFUNCTION`, whose module is not looked at.
enum class LoginJsonFunction { OwnServers = 1, HotServer = 2 };

MESSAGE(CM_SelectServer, (int, AreaID));

/// On the login link the client answers it with a `CM_CloseWindow` of the same five values.
MESSAGE(SM_OpenWindow, (int64_t, Obj), (ClientWindowType, WinType), (int, Param), (int, TransID),
        (std::string, Info));
MESSAGE(CM_CloseWindow, (int64_t, Obj), (ClientWindowType, WinType), (int, Param), (int, TransID),
        (std::string, Info));

MESSAGE(SM_SelectArea, (int64_t, SessionID), (std::string, GateIP), (int, Port));

/// A quick entry, as after a cross-server jump, names the character by its role id.
MESSAGE(CM_GameConnect, (int64_t, SessionID), (std::string, RoleIDWithString));

/// Login name, password, device id, guest flag, device type, channel, download index and version.
MESSAGE(CM_Login, (std::string, LoginInfo));

/// An error code of 0 accepts the login. `JsonStr` is meant for the sales channel's SDK.
MESSAGE(SM_LoginAck, (int, ErrorCode), (std::string, UniqueID), (std::string, JsonStr),
        (std::string, UserName), (std::string, LastLoginIP), (std::string, LoginIP),
        (std::string, LastLoginTime));

/// "name/level/job/sex#" for each character and then the selected one's index from 0; empty without any.
MESSAGE(SM_QueryCharAck, (std::string, CharInfo));

MESSAGE(CM_CreateChar, (std::string, CreateCharInfo));
MESSAGE(CM_DeleteChar, (std::string, CharName));

/// The character's name. `SM_ENTERGAME` answers it.
MESSAGE(CM_SelectChar, (std::string, SelectCharInfo));
