#include "app/ServerConfig.h"
#include "app/models/purchase/IAPManagerModel.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "core/SecretStore.h"
#include "core/platform/StandInShell.h"
#include "core/platform/StandInStore.h"
#include "engine/services/UserDefault.h"
#include "engine/widgets/WebView.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kItem = 1;
constexpr const char* kVerify = "CM_RECHARGE_VERIFY";

class Purchase : public BeforeStart {
protected:
    void startOn(Platform platform) {
        restart({.platform = platform});
        // The listener is attached after the restart, so tips shown while starting are not
        // collected. The handler's copy of tips_ shares its content with the member, which is how
        // lastTip sees what it pushes.
        listener_->onLocal<LM_TipInfo>(
            LocalMsgID::LM_TIP_NORMAL,
            unowned([tips = tips_](const LM_TipInfo& tip) mutable { tips.push(tip.getText()); }));
    }
    void buy(int item = kItem) {
        IAPManagerModel::getInstance().doAction_buy(6, item);
        // Half a second of game time lets the replies to the order arrive before the test looks at
        // the outcome.
        wait(0.5);
    }
    // Needs at least one collected tip, as the index is the size minus one.
    std::string lastTip() const { return tips_[tips_.size() - 1].asText(); }
    bool isMasked() const { return isShown("spinner"); }
    static int64_t ingots() { return MainPlayerModel::getInstance().getYBNum(); }
    // The cast to a reference throws if another kind of shell is installed, so a wrong setup fails
    // at once.
    static StandInShell& shell() { return dynamic_cast<StandInShell&>(AppShell::getInstance()); }
    static Json stored(const char* key) { return Json::parse(SecretStore::read(key)); }

    Ref<Model> listener_ = make<Model>();
    Json tips_ = Json::array();
};

TEST_F(Purchase, TheDesktopAndTheStoreBothEndInIngots) {
    for (const Platform platform : {Platform::Windows, Platform::Ios}) {
        startOn(platform);
        const int64_t before = ingots();
        // An item number that yields no ingots comes first, to show that the balance moves only
        // through the purchase after it.
        buy(9999);
        EXPECT_EQ(ingots(), before);
        buy();
        EXPECT_GT(ingots(), before);
        // Only the store platform has a receipt to verify with the server; on the desktop the
        // ingots arrive without that message.
        EXPECT_EQ(sent(kVerify).size(), platform == Platform::Ios ? 1u : 0u);
        // An order leaves the pending list once it has been answered, so nothing remains to be
        // sent again.
        EXPECT_TRUE(stored("PendingPaymentOrder").empty());
        EXPECT_FALSE(isMasked());
    }
    EXPECT_EQ(lastTip(), "支付成功");
    EXPECT_TRUE(IAPManager::getInstance().getUnvalidatedReceipts().empty());
}

TEST_F(Purchase, ChannelReportsAreMatchedOldestFirstAndTheLogHoldsNoOrder) {
    startOn(Platform::Android);
    // With the channel silent, both orders stay open until the reports are delivered by hand
    // below.
    shell().setAnswering(false);
    buy(1);
    buy(2);
    // The reports name no order and are matched by age. Status 1 goes to item 1 and counts as no
    // purchase, the first 0 completes item 2, and the second 0 finds no open order, so item 2 is
    // counted once and not twice.
    for (const int status : {1, 0, 0})
        shell().deliver("pay", "cb_pay", Json::object({{"payStatus", status}}));
    step(2);
    EXPECT_EQ(IAPManagerModel::getTodayBuyItemCount(1), 0);
    EXPECT_EQ(IAPManagerModel::getTodayBuyItemCount(2), 1);

    EXPECT_EQ(shell().messages("pay").size(), 2u);
    for (const Json& message : shell().messages()) {
        // The pay message has to carry the order, so it is exempt; every other message to the
        // shell must be free of order fields.
        if (message["func"] == "pay") continue;
        for (const char* secret : {"pack=", "SignCode", "OrderNo", "CreatedOrder"}) {
            EXPECT_EQ(message.dump().find(secret), std::string::npos) << message.dump();
        }
    }
}

TEST_F(Purchase, ANameCannotAddFieldsToTheSignedOrder) {
    // Starting at the login lets the test choose the role name itself.
    restart({.start = StartAt::Login, .platform = Platform::Ios});
    enterGame("a&Num=9");
    const std::string url = OrderRequest{.productID = "p", .price = 6}.url();
    // Five is the length of "pack=", so this points at the first character of the value, which
    // ends at the last '&' of the address.
    const size_t pack = url.find("pack=") + 5;
    const std::string query = GameController::decodeWithBase64AndDes(
        url.substr(pack, url.rfind('&') - pack), ServerConfig::getInstance().CreateOrderDataDESKey);
    // The '&' in the name is written as %26, so the whole name remains the value of RoleName and
    // Num=9 does not become a field of its own.
    EXPECT_NE(query.find("&RoleName=a%26Num=9&ServerID="), std::string::npos) << query;
}

TEST_F(Purchase, EveryFailureLiftsTheOneMask) {
    startOn(Platform::Ios);
    servers().holdReplies();
    buy();
    // The second purchase is made while the first still waits, yet a single timeout must clear the
    // screen; a mask counted per purchase could remain.
    buy();
    EXPECT_TRUE(isMasked());
    wait(120);
    EXPECT_FALSE(isMasked());
    EXPECT_EQ(lastTip(), "请求支付订单超时");
    servers().holdReplies(false);
    // The held replies are released after the timeout. They must not revive the abandoned orders,
    // so no receipt may reach the server.
    wait(0.5);
    EXPECT_TRUE(sent(kVerify).empty());

    dynamic_cast<StandInStore&>(IAPManager::getInstance()).failNextWith(IAPEvent::PAYMENT_PURCHAED);
    buy();
    EXPECT_EQ(lastTip(), "支付失败") << "a payment without a receipt is no success";

    // A payment page with a file scheme is refused, and the purchase ends as an order that could
    // not be created.
    servers().web().recharge.paymentPage = "file:///etc/passwd";
    buy();
    EXPECT_EQ(lastTip(), "创建订单失败");

    servers().setOffline();
    buy();
    EXPECT_EQ(lastTip(), "请求支付订单失败 [ 4 0 ] ");
    EXPECT_FALSE(isMasked());
}

TEST_F(Purchase, AReceiptIsResentUntilAnsweredAndKeptWhenRefused) {
    startOn(Platform::Ios);
    // Without a reply given, the server leaves the verification unanswered and the receipt stays
    // pending.
    answer(kVerify);
    buy();
    const Json request = lastSent(kVerify);
    wait(361);
    // One message from the purchase itself and two repeats within 361 seconds.
    EXPECT_EQ(sent(kVerify).size(), 3u);

    relaunch(StartAt::Game);
    // The pending receipt is read back from storage after the relaunch and sent again with the
    // same content, order id included.
    EXPECT_EQ(lastSent(kVerify), request);
    push("SM_RECHARGE_VERIFY_RSP", Json::object({{"OrderID", request["OrderID"]}, {"ErrorCode", 7}}));
    // A refusal ends the resending but does not discard the receipt: the entry moves to a second
    // list, under its order id and together with the error code.
    EXPECT_TRUE(stored("PendingPaymentOrder").empty());
    EXPECT_EQ(stored("RefusedPaymentOrder")[request["OrderID"].asText()],
              Json::object({{"receipt", request["Receipt"]}, {"code", 7}}));
}

TEST_F(Purchase, ADamagedListIsSetAsideAndAClearOneSealed) {
    startOn(Platform::Ios);
    // The text breaks off inside a string, so it cannot be parsed. The next purchase has to copy
    // it unchanged to another key before writing a new list over it.
    UserDefault::getInstance().setStringForKey("PendingPaymentOrder", R"({"CM1": "rece)");
    buy();
    EXPECT_EQ(SecretStore::read("PendingPaymentOrder.damaged"), R"({"CM1": "rece)");

    // An older client kept its receipts in the clear.
    answer(kVerify);
    UserDefault::getInstance().setStringForKey("PendingPaymentOrder", R"({"CM9": "receipt-of-CM9"})");
    relaunch(StartAt::Game);
    EXPECT_EQ(lastSent(kVerify)["Receipt"], "receipt-of-CM9");
    // After the relaunch the readable text is gone from the plain settings, while SecretStore
    // still returns the receipt because no answer has come yet.
    EXPECT_EQ(UserDefault::getInstance().getStringForKey("PendingPaymentOrder").find("CM9"),
              std::string::npos);
    EXPECT_EQ(stored("PendingPaymentOrder")["CM9"], "receipt-of-CM9");
}

TEST_F(Purchase, ThePaymentPageHandsOverOnlyToPaymentApps) {
    startOn(Platform::Android);
    servers().web().recharge.paymentPage = "https://pay.example/order?id=1";
    // Each row tells whether the address starts another app and whether the page stays open. An
    // intent address needs both an accepted scheme and the matching package: a known host with the
    // sms scheme is refused, and so is a known scheme with a foreign package. The first row closes
    // the page without starting anything.
    const struct {
        const char* url;
        bool startsApp;
        bool stays;
    } cases[] = {
        {"qv://done", false, false},
        {"weixin://wap/pay?x", true, false},
        {"alipays://platformapi/startApp", true, false},
        {"intent://platformapi#Intent;scheme=alipays;package=com.eg.android.AlipayGphone;end", true, false},
        {"intent://alipay#Intent;scheme=sms;end", false, true},
        {"intent://x#Intent;scheme=alipays;package=evil;end", false, true},
        {"file:///etc/passwd", false, true},
    };
    for (const auto& [url, startsApp, stays] : cases) {
        buy();
        // The shell keeps its messages across the rows, so only the growth of the list is
        // compared.
        const size_t started = shell().messages("startApp").size();
        find<WebView>("web").loadURL(url);
        step(2);
        EXPECT_EQ(shell().messages("startApp").size() - started, size_t{startsApp}) << url;
        // An assertion, because a page in the wrong state would disturb the tap below and the
        // purchase of the next row.
        ASSERT_EQ(isShown("web"), stays) << url;
        if (stays) tap("btn_close");
    }
}

}  // namespace
