#pragma once

#include "protocol/ItemInfo.h"
#include "protocol/Message.h"

/// One deal of the trading house. `TradingStatus` is the seconds an open deal still runs, 0 once it has
/// expired, -2 when it was sold and -5 when the named buyer refused it. `DealTime` is when it was completed.
RECORD(ConsignTradingInfo, (int64_t, DealIdx), (std::string, SellerName), (std::string, BuyerName),
       (int64_t, YbPrice), (Ref<ItemInfo>, ItemInfo), (int, TradingStatus), (int64_t, DealTime));

/// 1: the player's shelf, 2: the deals reserved for the player, 3: the completed deals.
MESSAGE(CM_QueryOwnTrading, (int, QueryType));
/// `OperCode` 1 only asks for the fee; the buyer is empty for a public deal.
MESSAGE(CM_SubmitTrading, (int64_t, SellPrice), (int, SellCount), (int64_t, ItemRecogID),
        (std::string, BuyerName), (int, OperCode));
MESSAGE(CM_AcceptTrading, (int64_t, DealIdx));
MESSAGE(CM_CancelTrading, (std::vector<int64_t>, DealIdxVec));
MESSAGE(CM_FetchTrading, (std::vector<int64_t>, DealIdxVec));
MESSAGE(CM_RefuseTrading, (std::vector<int64_t>, DealIdxVec));
MESSAGE(CM_SearchTrading, (int, NeedJob), (int, NeedSex), (int, ItemRace), (int, ItemSubRace),
        (int, NeedMinLv), (int, NeedMaxLv), (std::string, SearchKey), (int, StartLine), (int, LineCount),
        (int, Sort));

/// `PackParam` echoes the query's kind.
MESSAGE(SM_AckQueryOwnTrading, (int, PackParam), (std::vector<ConsignTradingInfo>, ConsignTradingList));
/// A fee query answers the fee in gold as `Param1` and the tax in ingots, taken on completion, as `Param2`.
MESSAGE(SM_AckSubmitTrading, (int, OperCode), (int, ResultCode), (int64_t, DealIdx), (int64_t, Param1),
        (int64_t, Param2));
/// Answers accepting, cancelling, fetching and refusing; 0 is success.
MESSAGE(SM_AckTrading, (int, ResultCode), (int64_t, DealIdx));
MESSAGE(SM_AckSearchTrading, (std::vector<ConsignTradingInfo>, ConsignTradingList));
/// `OperCode` 1: a deal was reserved for the player, 2: one of the player's was sold, 3 and 4: those ended.
MESSAGE(SM_AckUpdateTrading, (int, ResultCode), (int, OperCode), (int64_t, DealIdx));
