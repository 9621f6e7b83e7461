#pragma once

#include "protocol/Message.h"

/// The screens take their goods from `MODULE_ID_GAMESTORE`; of this answer they need only the time.
RECORD(StoreItem, (int, ItemID), (int, Price));
MESSAGE(SM_StoreData, (int64_t, ServerTime), (std::vector<StoreItem>, StoreItemList));

MESSAGE(CM_RechargeVerify, (std::string, OrderID), (std::string, Receipt));
MESSAGE(SM_RechargeVerifyRsp, (std::string, OrderID), (int, ErrorCode));
