#pragma once

#include <vector>

#include "protocol/messages/Trading.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

class Bag;

/// The trading house. Other players' deals, from trading.json, stand in a market that lasts as long as the
/// servers; the player's shelf, the deals reserved for the player and the history belong to the character.
/// A public listing finds a buyer after a while, and one reserved for someone is refused by him; listing
/// costs a gold fee, and a sale pays its price less the tax.
class Trading : public Handler {
public:
    explicit Trading(Session& session);

    void onAdvance(double seconds) override;

private:
    void query(const CM_QueryOwnTrading& request);
    void submit(const CM_SubmitTrading& request);
    void accept(const CM_AcceptTrading& request);
    void cancel(const CM_CancelTrading& request);
    void fetch(const CM_FetchTrading& request);
    void search(const CM_SearchTrading& request);
    void refuse(const CM_RefuseTrading& request);

    Json table(std::string_view name) const;
    void seedOwnDeals();
    Json& market();
    Json makeDeal(const Json& entry, const std::string& buyer);
    ConsignTradingInfo rowOf(const Json& deal) const;
    std::vector<ConsignTradingInfo> rowsOf(const Json& deals) const;
    int64_t taxOf(int64_t price) const;
    void answer(ServerMsgID id, int result, int64_t deal);
    void update(int operCode, int64_t deal);
    void settle(Json deal);

    Bag& bag_;
    Json state_;
    struct Due {
        int64_t deal;
        double at;
    };
    std::vector<Due> due_;
    double secondOfferAt_ = 0;
};

}  // namespace sandbox
