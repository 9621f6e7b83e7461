#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/purchase/PendingReceipts.h"
#include "app/models/purchase/PurchaseOrder.h"

class Node;
struct HttpResponse;
enum class IAPEvent;

/// Real-money purchases: makes the order at the recharge service, and hands it to the platform's store, the
/// channel's SDK or a payment page. It lasts as long as the client.
class IAPManagerModel : public Model {
public:
    static IAPManagerModel& getInstance();
    IAPManagerModel();

    /// Does nothing for an item that the store has no product for. On the desktop an item is ordered again
    /// only once the game server has answered for the last order of it.
    void doAction_buy(double price, int itemID);
    /// Replaces an order that is still being made.
    void purchaseProduct(const OrderRequest& request);
    void setProductIdentifiers(std::vector<std::string> products) {
        productIdentifiersVec_ = std::move(products);
    }

    /// How often this character bought the item today through the channel's SDK.
    static int getTodayBuyItemCount(int itemID);
    static std::string getTodayBuyItemCountKey(std::string_view productID);

    void autoRequestPendingPaymentVerify() { receipts_->autoRequestPendingPaymentVerify(); }

private:
    void buyOnDesktop(int itemID);
    void onDesktopAnswer(const Json& answer);
    void onDesktopAnswerLate();
    void onHttpRequestStateChanged(const HttpResponse& response);
    void onCreateOrderTimeOut();
    void pay(const PurchaseOrder& order);
    void payThroughStore();
    void onIAPEvent(IAPEvent event, const std::string& receipt, const std::string& orderID);
    void onPaid(const std::string& orderID, const std::string& receipt);
    void onPaymentVerifyTimeOut(const std::string& orderID);
    void onRecv_payFinished(const Json& report);
    /// Lifts the mask, and tells the player unless `hint` is empty.
    void finish(std::string hint = {});

    Ref<PendingReceipts> receipts_ = make<PendingReceipts>();
    Weak<Node> mask_;
    Handle xhr_;
    Handle createOrderTimeOutEntry_;
    Handle paymentVerifyTimeOutEntry_;
    /// The order that is being paid through the platform's store.
    std::optional<PurchaseOrder> curPurchasing_;
    /// The products of the orders that the channel's SDK has not reported on, oldest first.
    std::deque<std::string> payOrderListBySDK_;
    std::vector<std::string> productIdentifiersVec_;
    /// The desktop's orders that the game server has not answered, by item: true once the player has been
    /// told that the answer is late. They end on leaving the game, whose next entry brings the true state.
    std::map<int, bool> unanswered_;
    Handle desktopAnswerTimeOut_;
};
