#pragma once

#include "protocol/Message.h"

// Payloads of local messages. They never travel, so the factory does not know them.

/// A text carried unchanged; above `LM_KIV_JSON_MSG_BASEID` it holds JSON.
MESSAGE(LM_GeneralInfo, (std::string, ContentString));

/// `LM_TIP_NORMAL` shows the text, `LM_TIP_ITEM` the item and its count.
MESSAGE(LM_TipInfo, (std::string, Text), (int, ItemID), (int64_t, ItemNum));

/// A show type of 1 is a quick entry.
MESSAGE(LM_ShowLoading, (bool, IsFake), (std::string, CharName), (int, ShowType));

MESSAGE(LM_LoadingProgress, (int, CurStep), (int, MaxStep), (int, Percent));

MESSAGE(LM_CombatScoreChanged, (int, ChangedCombatScore), (int, CurrentCombatScore));

/// `extData` is the action that the link runs.
MESSAGE(LM_ClickLinkNode, (std::string, LinkText), (std::string, extData));

/// `LM_OPEN_PRIVATE_CHAT`: the chat window opens a private chat with this player.
MESSAGE(LM_OpenPrivateChat, (std::string, PlayerName));
