/*
 * Opens the shared count dialog for one exchange row and, once confirmed, posts the exchange with
 * the chosen count. Just before the post it queues a null sender at OfferRewardPage, which keeps
 * the queue of senders in step with the answers.
 */
#include "app/views/activities/bounty/ActivityYBExchangeDialog.h"

#include <algorithm>

#include "app/views/activities/bounty/OfferRewardPage.h"
#include "app/views/common/boxes/CountDialog.h"
#include "core/Requests.h"
#include "protocol/functions/Activities.h"

CountDialog& ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE type, const ExchangeRow& row) {
    // The count starts at what the bag pays for, but not below 1: 25 held at 10 each start at 2,
    // and 5 held start at 1.
    return CountDialog::open(
        nullptr,
        {.itemID = row.rewardItemID,
         .itemNum = row.rewardNum,
         .priceID = row.needItemID,
         .unitPrice = row.needNum,
         .least = 1,
         .mostFromBag = true,
         .start = static_cast<int>(std::clamp<int64_t>(row.affordableCount(), 1, CountStepper::kUnbounded)),
         .typing = CountStepper::Typing::Keep,
         .layout = "csb/Activity/Activity_YB_Exchange_Dialog.csb",
         .confirmed = unowned([type, id = row.id](int count) {
             // The pages take no part in this answer.
             OfferRewardPage::expectAnswer(nullptr);
             JsonMsg_postToGameServer(ModuleID::MODULE_ID_ITEM_EXCHANGE_YB,
                                      YBEXCHANGE_FUNCID::FUN_EXCHANGE_YB,
                                      Json::object({{"exchangetype", type}, {"idx", id}, {"num", count}}));
         })});
}
