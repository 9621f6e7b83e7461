#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The cross-server auction: the lots of one batch at a time, bid on while the bidding lasts and bought
/// outright at their price in the purchase that follows, with the time left in the phase.
class kuaFuAuctionView : public View {
public:
    /// The smallest raise over a lot's price.
    static constexpr int64_t kBidStep = 10;

    /// The lots of a batch of the base; empty for a batch that it does not list.
    Json getBaseItemListById(const Json& auctionID) const;

protected:
    void onEnter() override;

private:
    void showBaseInfo(const Json& base);
    void updateView(const Json& change);
    void drawLot(Node& row, const Json& lot);
    void onLotPressed(const Json& id);
    void onAddPriceClicked(const Json& id, int64_t least);

    Json baseInfo_;
    /// The lots in sale, with the holder, price and status of the last change merged in.
    Json lots_;
    Ref<Node> rowTemplate_;
};
