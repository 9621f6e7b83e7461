#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// Packs on sale for a while, each with its server-wide stock and its limit for one player, priced in bound
/// ingots, ingots or money, under the time left. The frame hands it its module's replies.
class LimitBuyPage : public View {
public:
    /// The offers, in their order: a card each.
    void initBuyGoods(const Json& offers);
    /// What is left of each offer, and the time left.
    void updateBuyGoods(const Json& change);
    /// Prices turn red or white with the purse, once the counts have come.
    void updatePrices();
    /// The stored offer of that id, absent when there is none.
    Json getBaseInfoById(const Json& id) const;

protected:
    void onEnter() override;

private:
    void applyCounts();
    void showPrice(Node& row, const Json& offer) const;
    void showTimeLeft(int64_t seconds);
    void showEnded();

    Ref<Node> rowTemplate_;
    Json offers_;
    Json change_;
};
