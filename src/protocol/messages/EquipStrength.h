#pragma once

#include "protocol/Message.h"

// Raising a worn piece along its line: the zodiac, the special items and the blood chit.

/// `StrengthTargLv` is the level that the piece is to reach; code 0 pays with what the player holds.
MESSAGE(CM_ReqStrengthEquip, (int64_t, EquipRecogId), (int, StrengthTargLv), (int, OperCode));

/// Codes 1 and 2 are success, 101 lacks the material; any other is a failure without words.
MESSAGE(SM_AckStrengthEquip, (int64_t, EquipRecogId), (int, OperCode));
