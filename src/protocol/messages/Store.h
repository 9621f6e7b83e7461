#pragma once

#include "protocol/Message.h"

RECORD(StoreItem, (int, ItemID), (int, Price));
MESSAGE(SM_StoreData, (int64_t, ServerTime), (std::vector<StoreItem>, StoreItemList));

MESSAGE(CM_RechargeVerify, (std::string, OrderID), (std::string, Receipt));
MESSAGE(SM_RechargeVerifyRsp, (std::string, OrderID), (int, ErrorCode));
