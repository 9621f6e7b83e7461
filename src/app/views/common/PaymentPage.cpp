#include "app/views/common/PaymentPage.h"

#include <fmt/core.h>

#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "app/ServerConfig.h"
#include "app/views/common/WebPage.h"
#include "base/Text.h"
#include "core/platform/AppShell.h"
#include "engine/services/Url.h"
#include "engine/widgets/WebView.h"

namespace {

struct PaymentApp {
    /// Its entry in the setting `paymentApps`.
    const char* setting;
    // Stands in the tip that offers the download when the app is not installed.
    const char* name;
};

/// Whether "intent://...#Intent;scheme=S;package=P;end" names the payment app, and no other, as its receiver.
bool isAlipayIntent(std::string_view url) {
    const size_t fields = url.rfind("#Intent;");
    if (!url.starts_with("intent://") || fields == std::string_view::npos) return false;
    const std::string package = "package=" + Config::getInstance().paymentApps["alipay"]["package"].asText();
    // One matching package or scheme is enough, but a component or a differing package refuses the
    // whole address, wherever it stands. So "#Intent;scheme=alipays;end" passes, and the same with
    // another package added does not.
    bool named = false;
    for (const std::string& field : stringSplit(url.substr(fields), ";")) {
        if (field.starts_with("component=") || (field.starts_with("package=") && field != package))
            return false;
        named |= field == package || field == "scheme=alipays" || field == "scheme=alipay";
    }
    return named;
}

std::optional<PaymentApp> appFor(std::string_view url) {
    if (url.starts_with("weixin://wap/pay")) return PaymentApp{"weixin", "微信"};
    if (url.starts_with("mqqapi://")) return PaymentApp{"qq", "qq"};
    const bool isUsingAppPayFromWeb = ServerConfig::getInstance().THIRD_PARTY_SDK_ON;
    if (isUsingAppPayFromWeb &&
        (url.starts_with("alipays://") || url.starts_with("alipay://") || isAlipayIntent(url))) {
        return PaymentApp{"alipay", "支付宝"};
    }
    return std::nullopt;
}

/// A payment address holds the order, so only its origin is logged.
void logAddress(const char* event, std::string_view url) {
    postLoggerToPlatSync(Json::object({{event, Url::origin(url)}}));
}

bool onWebViewShouldStartLoading(Node& page, const std::string& url) {
    logAddress("onWebViewShouldStartLoading", url);
    const std::optional<PaymentApp> app = appFor(url);
    if (app) {
        // The download address depends on both the app and the platform the game runs on.
        const Json downloadPage =
            Config::getInstance().paymentApps[app->setting][platformName(currentPlatform())];
        postSystemCmd("startApp",
                      Json::object({{"tips", fmt::format("没有安装{}，是否前往下载安装?", app->name)},
                                    {"url", url},
                                    {"dl", downloadPage}}));
    }
    if (app || url.starts_with("qv://")) page.removeFromParent();
    // Tells the web view whether to load the address itself; an app's own scheme is not for it.
    return Url::isWeb(url);
}

}  // namespace

void showPaymentPage(std::string url) {
    WebView& web = showWebPage(std::move(url));
    // The page is the web view's parent, so removing it takes the web view along. The reference is
    // weak because the handler belongs to the web view, and a strong one would let the page keep
    // itself alive through its child.
    web.onShouldStartLoading(web.guarded([page = Weak<Node>(web.getParent())](const std::string& next) {
        return onWebViewShouldStartLoading(*page.lock(), next);
    }));
    web.onDidFinishLoading([](const std::string& loaded) { logAddress("setOnDidFinishLoading", loaded); });
    web.onDidFailLoading([](const std::string& failed) { logAddress("setOnDidFailLoading", failed); });
}
