#pragma once

#include "protocol/Cell.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

// Maps and the units on them.

NAMED_ENUM(UnitKind,
    Npc = 12,
    Monster = 20,
    Player = 36,
    Hero = 68,
    Shadow = 132);

/// What the player does at the end of a path: nothing, talk to the named NPC, or face the named monster.
NAMED_ENUM(FindPathType,
    None = 0,
    Place = 1,
    Npc = 2,
    Monster = 3);

/// Whether a player's PK state is that of a red or a yellow name.
constexpr bool isOutlaw(int pkState) {
    return pkState == 1 || pkState == 3;
}

/// Puts the player on a map. Every other unit is forgotten, and those of the new place appear.
MESSAGE(SM_MapInfo, (int, MapUID), (Cell, GridPos));

/// A player's name holds fields separated by "|", any other's lines; see `UnitName`. `ClothID` chooses the
/// figure and the portrait, and `HPSection` is the number of health bars.
MESSAGE(SM_Appear, (int64_t, ObjID), (UnitKind, Type), (std::string, Name), (Cell, GridPos), (int, Level),
        (int, HP), (int, MaxHP), (int, HPSection), (Sex, Sex), (Job, Job), (int, ClothID), (int, PKState),
        (bool, IsFriend), (std::string, Title), (std::string, MasterName), (std::string, OwnerName));

MESSAGE(SM_Disappear, (int64_t, ObjID));

/// An item lying on a cell, with its owner if it has one: the owner's name is empty for a drop that anybody
/// may take. Its protection has `ProtectLeft` of `ProtectTotal` seconds still to run.
MESSAGE(SM_GroundItemAppear, (int, ItemID), (int, Count), (Cell, GridPos), (std::string, OwnerName),
        (int64_t, OwnerID), (int, ProtectLeft), (int, ProtectTotal));
MESSAGE(SM_GroundItemDisappear, (Cell, GridPos));
MESSAGE(SM_Die, (int64_t, ObjID));
MESSAGE(SM_Relive, (int64_t, ObjID));

/// One step. The server ignores a step on a map that the player has left, and answers an impossible one with
/// `SM_ACTFAIL`.
MESSAGE(CM_Walk, (int, MapUID), (Cell, GridPos));
/// A unit stepped there. As `SM_ACTFAIL` it says where the player really stands.
MESSAGE(SM_Walk, (int64_t, ObjID), (Cell, GridPos));

/// `CM_HIT` and `SM_HIT` are the normal attack, which names a skill only while one is switched on; `CM_SPELL`
/// and `SM_SPELL` are a cast.
MESSAGE(CM_Attack, (int64_t, TargetID), (int, MagicID));
MESSAGE(SM_Attack, (int64_t, ObjID), (int64_t, TargetID), (int, MagicID), (int, Damage));
/// In cells: a warrior's blows, and everything else.
constexpr int attackRange(Job career) {
    return career == Job::JOB_WARRIOR ? 1 : 5;
}

MESSAGE(CM_SwitchAttackMode, (AttackMode, Mode));

/// Talks to an NPC, or with a script runs a link's action, "Name.Action~argument", for which `ObjID` may be
/// 0.
MESSAGE(CM_ClickNpc, (int64_t, ObjID), (std::string, Script));

/// Asks for the way to a place; the answer sends the player along it.
MESSAGE(CM_MapPath, (int, MapID), (int, PosX), (int, PosY));
MESSAGE(SM_MapPath, (int, MapID), (Cell, GridPos), (FindPathType, Type), (std::string, Name));
