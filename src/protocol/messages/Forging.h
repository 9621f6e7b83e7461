#pragma once

#include "protocol/Message.h"

// Blessing the worn weapon. A count that is not put in stays 0.

/// Asks the chance of a blessing with these materials, or blesses once.
MESSAGE(CM_ReqAddLuck, (int, OilItemNum), (int, AddLuckItemNum));

/// The chance, in percent.
MESSAGE(SM_AckAddLuckProp, (int, SuccessProp));

/// Above 0 the luck rose; 0 and -1 the blessing failed.
MESSAGE(SM_AckAddLuck, (int, RetCode));

// Raising a worn piece along its line: the zodiac, the special items and the blood chit.

/// `StrengthTargLv` is the level that the piece is to reach; code 0 pays with what the player holds.
MESSAGE(CM_ReqStrengthEquip, (int64_t, EquipRecogId), (int, StrengthTargLv), (int, OperCode));

/// Codes 1 and 2 are success, 101 lacks the material; any other is a failure without words.
MESSAGE(SM_AckStrengthEquip, (int64_t, EquipRecogId), (int, OperCode));
