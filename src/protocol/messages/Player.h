#pragma once

#include "protocol/Abilities.h"
#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

RECORD(IntValue, (IntValueType, Type), (int64_t, Value));

/// The character, with every value that the first screens read. Its attributes and items follow.
MESSAGE(SM_EnterGame, (int64_t, ObjID), (std::string, Name), (Sex, Sex), (Job, Career), (int, HairID),
        (std::string, GuildName), (std::vector<IntValue>, Values));

/// Carries the new total, not the difference.
MESSAGE(SM_IntValueChanged, (int64_t, ObjID), (IntValueType, Type), (int64_t, Value));

MESSAGE(SM_StrValueChanged, (int64_t, ObjID), (StrValueChangeType, Type), (std::string, String));

/// `Exp` is the experience after the gain.
MESSAGE(SM_AddExp, (int64_t, AddExp), (int64_t, Exp));

/// The highest hit and magic points stand among the abilities.
MESSAGE(SM_PlayerAbility, (int, Level), (int64_t, Exp), (int64_t, NextExp), (int, HP), (int, MP),
        (Abilities, Abilities));

MESSAGE(SM_HPChanged, (int64_t, ObjID), (int, HP), (int, MaxHP));
MESSAGE(SM_HPMPChanged, (int64_t, ObjID), (int, HP), (int, MaxHP), (int, MP), (int, MaxMP));
