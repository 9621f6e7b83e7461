#pragma once

#include "protocol/Message.h"
#include "protocol/PlayerEnums.h"

/// A learnt skill, and the body of `SM_MAGICADD` and `SM_MAGIC_INTVALUE_CHANGED`. `CDTime` is in
/// milliseconds. Each point of experience up to `MaxExp` takes `AddExpItemNum` of the item.
MESSAGE(MagicInfo, (int, MagicID), (std::string, MagicName), (MagicKind, MagicKind), (int, Level),
        (int, MaxLevel), (int, Exp), (int, MaxExp), (int, AddExpItemID), (int, AddExpItemNum),
        (int, NextNeedLevel), (int, CDTime), (bool, IsSwitchOpen));

MESSAGE(SM_MagicList, (std::vector<Ref<MagicInfo>>, Magics));

/// Asks for a toggled skill's switch (`CM_SWITCHCHANGED`), and reports it (`SM_MAGICSTATUS`).
MESSAGE(MagicSwitch, (int, MagicID), (bool, IsOpen));

/// The skills of the slots from the first on, 0 for none: `CM_SHORTCUT_UPDATE` and `SM_SHORTCUT`.
MESSAGE(ShortCutList, (std::vector<int>, MagicIDs));
inline constexpr int kShortCutCount = 8;

/// The parameter is the count of items to spend; in the answer 0 is a refusal.
MESSAGE(CM_ReqAddSkillExp, (int, SkillID), (int, Param));
MESSAGE(SM_AckAddSkillExp, (int, SkillID), (int, Param));

/// A highest anger of 0 leaves the former one.
MESSAGE(SM_AngerUpdate, (AngerStatus, AngerStatus), (int, AngerValue), (int, MaxAnger));
