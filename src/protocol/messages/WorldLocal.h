#pragma once

#include "protocol/messages/World.h"

// Payloads of the local messages about the world. `LM_MAINPLAYER_DRINKINFO` carries an `LM_TipInfo`.

/// `LM_MAP_CLICKED`
MESSAGE(LM_MapClicked, (Cell, GridPos));
/// `LM_FIND_PATH_TO_NPC`
MESSAGE(LM_FindPathToNpc, (std::string, Name), (int, GridPosX), (int, GridPosY));
/// `LM_MAIN_PLAYER_POS_UPDATE`
MESSAGE(LM_PlayerPos, (int, PosX), (int, PosY));
/// `LM_MAP_NAME_UPDATE`
MESSAGE(LM_MapName, (std::string, MapName));
/// `LM_TASK_DATA_UPDATE`, `LM_TASK_PARAM_UPDATE`
MESSAGE(LM_TaskUpdate, (int, TaskID));
/// `LM_AUTO_FIGHT_STATE_UPDATE`, `LM_MANUAL_FIGHT_STATE_UPDATE`, `LM_AUTO_PATHFIND_STATE_UPDATE`
MESSAGE(LM_SwitchState, (bool, IsSwitchOn));

/// `LM_MAGIC_SHORTCUT_UPDATE`, `LM_SKILL_BUTTON_STATUS_CHANGED`, `LM_SKILL_BUTTON_START_CD`. Slots count from
/// 1, and `CDTime` is in seconds.
MESSAGE(LM_SkillButton, (int, ButtonIndex), (int, MagicID), (bool, IsOpen), (double, CDTime));

/// `LM_SHOW_OBJ_BRIEF_INFO`
MESSAGE(LM_ObjBriefInfo, (int64_t, ObjID), (std::string, Name), (std::string, MasterName), (Sex, Sex),
        (Job, Job), (int, CurHP), (int, MaxHP), (UnitKind, Type), (bool, IsFriend), (int, Level),
        (int, ClothID));

/// `LM_PATH_LIST_INFO`: the cells ahead, none once the walk has ended.
class LM_PathListInfo : public Message {
    MESSAGE_FIELDS(LM_PathListInfo, (std::vector<Cell>, Points));

    int getPathPointSize() const { return static_cast<int>(Points_.size()); }
    Cell getPathPointWithIndex(int index) const { return Points_.at(index); }
};
