#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Listening.h"
#include "engine/scene/Node.h"
#include "protocol/ItemInfo.h"

class SM_AckQueryOwnTrading;
class SM_AckSearchTrading;
class SM_AckSubmitTrading;
class SM_AckTrading;
class SM_AckUpdateTrading;

/// One deal as the trading house shows it.
struct AuctionRow {
    int64_t auctionID = 0;
    /// The other party: the seller of a deal found or offered, the buyer of one on the shelf; in the history
    /// the seller when the player bought, else the buyer.
    std::string playerName;
    int64_t price = 0;
    /// Shared with the reply; null for a deal without an item.
    Ref<ItemInfo> equip;
    int count = 1;
    /// Seconds an open deal still runs, or its state: 0 expired, -2 sold, -5 refused.
    int leaveTime = 0;
    /// Of a completed deal, in epoch seconds.
    int64_t dealTime = 0;
    /// In the history: 1 when the player bought, 0 when he sold.
    int action = 0;
};

/// What a screen of the trading house hears from the model.
class AuctionWidget {
public:
    virtual void onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) = 0;
    /// The result code, or for a fee query the fee, and the deal, or for a fee query the tax.
    virtual void onAction(int action, int64_t code, int64_t deal) = 0;
    virtual void onQueryResult(const std::vector<AuctionRow>& rows) = 0;

protected:
    ~AuctionWidget() = default;
};

/// The client's one link to the trading house: it sends the typed trading requests, turns their replies
/// into rows for the screens, and keeps the marks behind the two red dots (a deal of the player's sold, a
/// deal reserved for the player waiting). It lives while in the game, and asks for the player's own deals
/// on entering, so that the dots are right before any screen opens.
class Model_Auction : public Model {
public:
    enum QueryKind { GetMyTradingMode_ToOther = 1, GetMyTradingMode_ToMe = 2, GetMyTradingMode_History = 3 };
    enum ActionKind {
        DealTradingMode_Submit = 1,
        DealTradingMode_Buy = 2,
        DealTradingMode_Refuse = 3,
        DealTradingMode_Cancel = 4,
        DealTradingMode_Gain = 5,
        DealTradingMode_SubmitQuery = 6,
        DealTradingMode_Update = 7,
    };
    /// Deal lists are sent as lists of indexes; a single deal is a list of one.
    using Deals = std::vector<int64_t>;

    static Model_Auction& getInstance();
    Model_Auction();

    /// Registers a screen once, which must be an `AuctionWidget`.
    void addNotifyWidget(const Ref<Node>& widget);
    void removeNotifyWidget(const Node& widget);

    static void onGetMyTrading(int kind = GetMyTradingMode_ToOther);
    static void onSellProps(int64_t recogID, int count, int64_t price, const std::string& buyer,
                            bool isQuery = false);
    static void onBuyAuction(int64_t deal);
    static void onCancelAuction(const Deals& deals);
    static void onGainAuction(const Deals& deals);
    static void onRefuseAuction(const Deals& deals);
    static void onQueryTradings(const std::string& key, int job, int sex, int race, int subRace);
    static void onQueryTradings_keyword(const std::string& key) { onQueryTradings(key, 0, 0, 0, 0); }
    static void onQueryTradings_race(int race, int subRace) { onQueryTradings({}, 0, 0, race, subRace); }

    /// 3: a deal of the player's was sold and not yet looked at; 4: a deal reserved for the player waits.
    static bool hasNew(int tab);

private:
    void onOwnDeals(const SM_AckQueryOwnTrading& reply);
    void onSearch(const SM_AckSearchTrading& reply);
    void onSubmit(const SM_AckSubmitTrading& reply);
    void onUpdate(const SM_AckUpdateTrading& reply);
    void notifyAction(int action, int64_t code, int64_t deal);
    /// The screens that are still there, in the order in which they came.
    std::vector<Ref<Node>> widgets() const;

    std::vector<Weak<Node>> notifyWidgets_;
    /// Deal to mark: 0 new, 1 seen.
    std::map<int64_t, int> auctionList_toOther_, auctionList_toMe_;
    bool bInit_auctionList_toOther_ = false, bInit_auctionList_toMe_ = false;
};
