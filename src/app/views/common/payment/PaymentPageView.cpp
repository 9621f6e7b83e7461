/*
 * Shows a payment page in a web view and watches the addresses that it is about to load. An
 * address of a known payment app is passed to the platform with a download page as fallback, and
 * the view closes. Other addresses load only if they are web addresses.
 */
#include "app/views/common/payment/PaymentPageView.h"

#include <fmt/core.h>

#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "app/ServerConfig.h"
#include "base/Text.h"
#include "core/platform/AppShell.h"
#include "engine/scene/Director.h"
#include "engine/services/Url.h"
#include "engine/widgets/WebView.h"

namespace {

constexpr int kZOrder = 100;

struct PaymentApp {
    /// Its entry in the setting `paymentApps`.
    const char* setting;
    const char* name;
};

/// Whether "intent://...#Intent;scheme=S;package=P;end" names the payment app, and no other, as its receiver.
bool isAlipayIntent(std::string_view url) {
    // The fields are read from the last marker on, so an earlier "#Intent;" within the address is
    // not taken for their start.
    const size_t fields = url.rfind("#Intent;");
    if (!url.starts_with("intent://") || fields == std::string_view::npos) return false;
    const std::string package = "package=" + Config::getInstance().paymentApps["alipay"]["package"].asText();
    bool named = false;
    for (const std::string& field : stringSplit(url.substr(fields), ";")) {
        // One field that names another receiver rejects the address, whatever the rest says:
        // "scheme=alipays;package=P" fails unless P is the configured package.
        if (field.starts_with("component=") || (field.starts_with("package=") && field != package)) return false;
        named |= field == package || field == "scheme=alipays" || field == "scheme=alipay";
    }
    return named;
}

// Gives the app that an address belongs to, or nothing. Alipay addresses count only while
// `THIRD_PARTY_SDK_ON` is set; without it they are handled like any address that has no app.
std::optional<PaymentApp> appFor(std::string_view url) {
    if (url.starts_with("weixin://wap/pay")) return PaymentApp{"weixin", "微信"};
    if (url.starts_with("mqqapi://")) return PaymentApp{"qq", "qq"};
    const bool isUsingAppPayFromWeb = ServerConfig::getInstance().THIRD_PARTY_SDK_ON;
    if (isUsingAppPayFromWeb && (url.starts_with("alipays://") || url.starts_with("alipay://") || isAlipayIntent(url))) {
        return PaymentApp{"alipay", "支付宝"};
    }
    return std::nullopt;
}

/// A payment address holds the order, so only its origin is logged.
void logAddress(const char* event, std::string_view url) {
    postLoggerToPlatSync(Json::object({{event, Url::origin(url)}}));
}

}  // namespace

void PaymentPageView::show(std::string url) {
    // Without a running scene there is nothing to hang the page on, and the call does nothing.
    if (Node* scene = Director::getInstance().getRunningScene()) scene->addChild(make<PaymentPageView>(std::move(url)), kZOrder);
}

void PaymentPageView::onEnter() {
    addLayout("common/PaymentPage");
    find("btn_close").onClick(guarded(&View::close));
    WebView& web = find<WebView>("web_payment");
    web.onShouldStartLoading(guarded(&PaymentPageView::onWebViewShouldStartLoading));
    web.onDidFinishLoading([](const std::string& url) { logAddress("setOnDidFinishLoading", url); });
    web.onDidFailLoading([](const std::string& url) { logAddress("setOnDidFailLoading", url); });
    // Loaded last, so that the callbacks are in place for the first address too.
    web.loadURL(url_);
}

bool PaymentPageView::onWebViewShouldStartLoading(const std::string& url) {
    logAddress("onWebViewShouldStartLoading", url);
    const std::optional<PaymentApp> app = appFor(url);
    if (app) {
        // The download page depends on both the app and the platform that the game runs on.
        const Json downloadPage = Config::getInstance().paymentApps[app->setting][platformName(currentPlatform())];
        postSystemCmd("startApp", Json::object({{"tips", fmt::format("没有安装{}，是否前往下载安装?", app->name)},
                                                {"url", url},
                                                {"dl", downloadPage}}));
    }
    if (app || url.starts_with("qv://")) close();
    return Url::isWeb(url);
}
