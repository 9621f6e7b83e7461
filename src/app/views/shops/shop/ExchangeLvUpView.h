#pragma once

#include <vector>

#include "app/views/shops/shop/AuraTradeIn.h"
#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// Trades owned auras in for a higher one: each aura handed in is worth its discount, and the rest of the
/// target's price is paid in unbound ingots. The credits always stay below the price.
class ExchangeLvUpView : public Window {
public:
    /// `candidates` in trade-in order, lowest first.
    ExchangeLvUpView(int targetItemID, std::vector<TradeInCandidate> candidates);

    /// The ingots still to pay.
    int64_t price() const { return price_; }

protected:
    void onOpen() override;

private:
    void initExchangeGoods();
    void fillRow(int index);
    /// Whether the aura may join the selection without its credits reaching the target's price.
    bool isCanSel(int itemID) const;
    void choose(int index, bool chosen);
    void updateValueChanged();
    void onConfirm();
    void onRecvJsonMsg(const Json& reply);
    void intValueChanged(const SM_IntValueChanged& change);

    int targetItemID_;
    std::vector<TradeInCandidate> candidates_;
    Json sendData_ = Json::array();
    int64_t price_ = 0;
    bool enoughYb_ = true;
};
