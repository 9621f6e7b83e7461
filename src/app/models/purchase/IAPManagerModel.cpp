/*
 * Takes a purchase from the tap to its outcome, by one of two routes. On the desktop the game
 * server is asked directly, and each item's order stays listed until it is answered. On phones an
 * order is first made over HTTP, and its reply decides between a payment page, the platform's
 * store and the channel's SDK. A mask covers the wait, and nearly every ending goes through
 * finish(), which lifts it. Store receipts are handed to PendingReceipts, which repeats their
 * verification until the server answers.
 */
#include "app/models/purchase/IAPManagerModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Config.h"
#include "app/Features.h"
#include "app/PlatformBridge.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/models/Model_ModuleSwitch.h"
#include "base/Clock.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "core/platform/AppShell.h"
#include "core/platform/IAPManager.h"
#include "engine/scene/Node.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Url.h"
#include "engine/services/UserDefault.h"
#include "protocol/LocalMsgID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Recharge.h"

namespace {

// The HTTP request itself is given twice this, 240 seconds, so this timer fires first and its text
// is the one shown.
constexpr double kCreateOrderSeconds = 120;
/// How long the desktop's order may wait for its answer behind the mask.
constexpr double kDesktopAnswerSeconds = 15;
constexpr int kDesktopPaid = 1;
constexpr int kReadyStateDone = 4;
constexpr const char* kPaymentFailed = "支付失败";
constexpr const char* kOrderFailed = "创建订单失败";

/// Players of a build without debugging are spared the details.
std::string failure(const char* detailed) {
    return Config::getInstance().DEBUG != 0 ? detailed : kPaymentFailed;
}

// The table is keyed by the item ID as text, so item 7 is looked up as "7". An empty result means
// that there is no product, and the callers test for that.
std::string productOf(int itemID) {
    const auto& products = ShellState::getInstance().g_iapProductInfoTable;
    const auto product = products.find(std::to_string(itemID));
    return product == products.end() ? "" : product->second;
}

}  // namespace

IAPManagerModel& IAPManagerModel::getInstance() {
    return appInstance<IAPManagerModel>();
}

IAPManagerModel::IAPManagerModel() {
    regist_recvMsgCb_pay(*this, guarded(&IAPManagerModel::onRecv_payFinished));
    IAPManager::getInstance().registerScriptHandler(*this, guarded(&IAPManagerModel::onIAPEvent));
    onReply(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE,
            &IAPManagerModel::onDesktopAnswer);
    // With the list cleared, an answer that still arrives finds no entry in onDesktopAnswer and is
    // ignored.
    onLocal(LocalMsgID::LM_EXIT_GAME, guarded([this] {
                unanswered_.clear();
                desktopAnswerTimeOut_.cancel();
                finish();
            }));
    // Takes up the receipts that an earlier run of the client left unanswered.
    autoRequestPendingPaymentVerify();
}

void IAPManagerModel::doAction_buy(double price, int itemID) {
    // The price matters only on phones; the desktop order names the item alone.
    const std::string productID = productOf(itemID);
    if (productID.empty()) return;
    if (currentPlatform() == Platform::Windows) {
        buyOnDesktop(itemID);
    } else if (isPhone()) {
        purchaseProduct(
            {.productID = productID,
             .price = price,
             .payType = static_cast<PayType>(ServerConfig::getInstance().PAY_TYPE),
             .clientKind = currentPlatform() == Platform::Ios ? ClientKind::IOS : ClientKind::Android});
    }
}

void IAPManagerModel::buyOnDesktop(int itemID) {
    // The server charges every order that reaches it: a second tap while the first is unanswered would pay
    // twice.
    if (unanswered_.contains(itemID)) return showTip("上一笔订单仍在确认中，请稍候");
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE,
                             Json::object({{"itemid", itemID}}));
    unanswered_[itemID] = false;
    // The old mask has to go before mask_ is pointed at the new one, or nothing could lift it any
    // more.
    finish();
    mask_ = Features::getInstance().createView("MaskView.showMaskView");
    // One timer serves all unanswered orders, and each new order starts it afresh.
    desktopAnswerTimeOut_.cancel();
    desktopAnswerTimeOut_ = after(kDesktopAnswerSeconds, guarded(&IAPManagerModel::onDesktopAnswerLate));
}

void IAPManagerModel::onDesktopAnswer(const Json& answer) {
    const auto order = unanswered_.find(answer["itemid"].asInt());
    // An order is settled once: a repeated answer, or one for an item not ordered here, ends at
    // this line.
    if (order == unanswered_.end()) return;
    // Read before the erase, which invalidates the iterator.
    const bool toldLate = order->second;
    unanswered_.erase(order);
    if (toldLate) {
        // The player was left in doubt; the server's own texts tell of a refusal.
        if (answer["retcode"] == kDesktopPaid) showTip("支付成功");
        return;
    }
    // The mask stays while an order is still being waited for. With items 5 and 9 open, the answer
    // for 5 leaves it up and that for 9 lifts it; had 9 already been reported late, the answer for
    // 5 would lift it.
    if (std::ranges::none_of(unanswered_, [](const auto& entry) { return !entry.second; })) {
        desktopAnswerTimeOut_.cancel();
        finish();
    }
}

void IAPManagerModel::onDesktopAnswerLate() {
    // The entries are marked and not removed, so buyOnDesktop keeps refusing these items until
    // their answers come.
    for (auto& [item, toldLate] : unanswered_) toldLate = true;
    finish("支付结果确认中，请稍后查看");
}

void IAPManagerModel::purchaseProduct(const OrderRequest& request) {
    // Both refusals come before anything is cancelled, so an order already under way is left as it
    // was.
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::RECHARGE)) return showTip("当前区服不支持充值！");
    if (request.payType == PayType::Unknown) return;

    finish();
    mask_ = Features::getInstance().createView("MaskView.showMaskView");
    createOrderTimeOutEntry_.cancel();
    createOrderTimeOutEntry_ = after(kCreateOrderSeconds, guarded(&IAPManagerModel::onCreateOrderTimeOut));

    const std::string url = request.url();
    // Only one order request may be open: the answer to an older one would stop the new timer and
    // lift the new mask.
    xhr_.cancel();
    // The timer above ends the wait, with a text of its own.
    const HttpRequest post{.url = url, .method = HttpMethod::Post, .timeoutSeconds = 2 * kCreateOrderSeconds};
    xhr_ = HttpClient::getInstance().send(*this, post, guarded(&IAPManagerModel::onHttpRequestStateChanged));
    // Only the origin of the URL is reported, without its path and query.
    postLoggerToPlatSync(Json::object({{"postUrl", Url::origin(url)}}));
    autoRequestPendingPaymentVerify();
}

int IAPManagerModel::getTodayBuyItemCount(int itemID) {
    const std::string productID = productOf(itemID);
    return productID.empty()
               ? 0
               : UserDefault::getInstance().getIntegerForKey(getTodayBuyItemCountKey(productID));
}

std::string IAPManagerModel::getTodayBuyItemCountKey(std::string_view productID) {
    // Character, day and product make up the key, as in "Hero_today_<day>_buyItem_p6". A new day
    // leads to a new key, so no counter has to be reset.
    return fmt::format("{}_today_{}_buyItem_{}", MainPlayerModel::getInstance().getName(),
                       Clock::getInstance().todayText(), productID);
}

void IAPManagerModel::onHttpRequestStateChanged(const HttpResponse& response) {
    // Stopped first, so that no timeout message can follow an answer.
    createOrderTimeOutEntry_.cancel();
    postLoggerToPlatSync(Json::object({{"onHttpRequestStateChanged", response.status}}));
    if (!response.ok()) {
        // For status 500 without debugging the player reads "支付失败 [ 4 500 ] ".
        return finish(
            fmt::format("{} [ {} {} ] ", failure("请求支付订单失败"), kReadyStateDone, response.status));
    }
    const std::optional<PurchaseOrder> order = PurchaseOrder::fromReply(response.body);
    // An order without a page address is fine, but an address that is no web URL is turned down
    // before the page could open it.
    if (!order || (!order->wapurl.empty() && !Url::isWeb(order->wapurl))) return finish(kOrderFailed);
    pay(*order);
}

void IAPManagerModel::onCreateOrderTimeOut() {
    // Ends the request too, so that a late reply cannot start a payment after the player was told
    // of the timeout.
    xhr_.cancel();
    finish(failure("请求支付订单超时"));
}

void IAPManagerModel::pay(const PurchaseOrder& order) {
    // A page address takes precedence over the platform and the pay type.
    if (!order.wapurl.empty()) {
        Features::getInstance().run("showPaymentPage", order.wapurl);
    } else if (currentPlatform() == Platform::Ios && order.payType == PayType::AppStore) {
        // The mask stays until the store reports.
        curPurchasing_ = order;
        IAPManager& store = IAPManager::getInstance();
        // A product that the store already knows is paid for at once. Otherwise it is requested,
        // and REQUEST_FINISHED leads to payThroughStore, which reads the order from
        // curPurchasing_; that must therefore be set by now.
        return store.isHaveProduct(order.productID) ? payThroughStore()
                                                    : store.requestProduct(order.productID);
    } else if (isPhone()) {
        postMsgToPlat_pay(order.text);
        payOrderListBySDK_.push_back(order.productID);
    }
    finish();
}

void IAPManagerModel::payThroughStore() {
    if (!curPurchasing_) return;
    IAPManager::getInstance().purchaseProduct(curPurchasing_->orderID, curPurchasing_->productID,
                                              curPurchasing_->count);
}

void IAPManagerModel::onIAPEvent(IAPEvent event, const std::string& receipt, const std::string& orderID) {
    switch (event) {
        case IAPEvent::REQUEST_FINISHED: return payThroughStore();
        case IAPEvent::PAYMENT_PURCHAED: return onPaid(orderID, receipt);
        case IAPEvent::REQUEST_FAILED: return finish(failure("请求商品信息失败"));
        case IAPEvent::PRODUCT_NOT_EXIST: return finish(failure("请求的商品不存在"));
        case IAPEvent::PAYMENT_FAILED: return finish(kPaymentFailed);
        // These three settle nothing, so the mask is left as it is.
        case IAPEvent::PAYMENT_PURCHASING:
        case IAPEvent::PAYMENT_RESTORED:
        case IAPEvent::PAYMENT_REMOVED: return;
    }
}

void IAPManagerModel::onPaid(const std::string& orderID, const std::string& receipt) {
    // A receipt is filed under its order ID, so neither can be missing.
    if (orderID.empty() || receipt.empty()) return finish(kPaymentFailed);
    receipts_->add(orderID, receipt);
    paymentVerifyTimeOutEntry_.cancel();
    // The order ID is captured by value, as the timer runs long after this call has returned.
    paymentVerifyTimeOutEntry_ =
        after(PendingReceipts::kVerifySeconds, guarded([this, orderID] { onPaymentVerifyTimeOut(orderID); }));
    finish("支付成功");
}

void IAPManagerModel::onPaymentVerifyTimeOut(const std::string& orderID) {
    receipts_->requestPendingPaymentVerify();
    // A newer order may have taken the place by then, and it must not be cleared by the older
    // one's timer.
    if (curPurchasing_ && curPurchasing_->orderID == orderID) curPurchasing_.reset();
}

void IAPManagerModel::onRecv_payFinished(const Json& report) {
    // Reports are matched by order alone: with p6 and p30 queued, the first report belongs to p6
    // and the second to p30.
    if (payOrderListBySDK_.empty()) return;
    const std::string key = getTodayBuyItemCountKey(payOrderListBySDK_.front());
    payOrderListBySDK_.pop_front();
    UserDefault& preferences = UserDefault::getInstance();
    // A failed payment leaves the queue as well but is not counted; keeping it would shift every
    // later report to the wrong product.
    if (report["payStatus"] == 0) preferences.setIntegerForKey(key, preferences.getIntegerForKey(key) + 1);
}

void IAPManagerModel::finish(std::string hint) {
    // The mask is held weakly and may be gone already, so finish() can be called with none
    // showing.
    if (const Ref<Node> mask = mask_.lock()) mask->removeFromParent();
    if (!hint.empty()) showTip(std::move(hint));
}
