#pragma once

#include "protocol/Message.h"

// Strengthening the worn wing.

/// Code 0 pays with what the player holds.
MESSAGE(CM_ReqStrengthWing, (int64_t, EquipRecogId), (int, OperCode));

/// Codes 1 and 2 are success. 101 lacks what the fields name, 102 ingots and 103 gold.
MESSAGE(SM_AckStrengthWing, (int64_t, EquipRecogId), (int, OperCode), (int64_t, NeedGoldNum),
        (int, NeedItemID), (int, NeedItemNum), (int64_t, NeedYBNum), (bool, IsOnlyYB));
