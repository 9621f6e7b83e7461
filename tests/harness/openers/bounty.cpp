#include "app/views/activities/bounty/ActivityYBExchangeDialog.h"
#include "app/views/activities/bounty/OfferRewardPage.h"
#include "tests/harness/tour/Steps.h"

/// The bounty's count dialog, which no screen opens, over an exchange row {id, needitemid, needitemnum,
/// exchangeitemid, exchangeitemnum}.
TOUR_CALL(bountyCountDialog) {
    ActivityYBExchangeDialog::open(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB, ExchangeRow::of(with));
}
