#pragma once

#include "protocol/Message.h"

// Blessing the worn weapon. A count that is not put in stays 0.

/// Asks the chance of a blessing with these materials, or blesses once.
MESSAGE(CM_ReqAddLuck, (int, OilItemNum), (int, AddLuckItemNum));

/// The chance, in percent.
MESSAGE(SM_AckAddLuckProp, (int, SuccessProp));

/// Above 0 the luck rose; 0 and -1 the blessing failed.
MESSAGE(SM_AckAddLuck, (int, RetCode));
