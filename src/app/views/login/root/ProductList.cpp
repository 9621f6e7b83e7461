/*
 * Asks for the product list over HTTP and turns the answer into a table from item ID to product
 * ID. Each request first sets the timer for the next try, which a readable answer cancels.
 */
#include "app/views/login/root/ProductList.h"

#include "app/DeviceInfo.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "base/Log.h"
#include "engine/services/HttpClient.h"

namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

void ProductList::requestIAPProductInfo() {
    // Ends the former try, so that requests and timers do not pile up.
    endSubscriptions();
    after(kRetrySeconds, guarded(&ProductList::requestIAPProductInfo));
    const ServerConfig& config = ServerConfig::getInstance();
    HttpClient::getInstance().get(*this,
                                  fmt::format("{}/game/getproductlist?packageid={}&plattype={}",
                                              config.IAP_SERVER_URL, config.g_packageID, getClientKind()),
                                  guarded(&ProductList::onHttpRequestStateChanged));
}

void ProductList::onHttpRequestStateChanged(const HttpResponse& response) {
    const Json reply = response.json();
    if (!reply.isTable()) return;
    // This comes before the check of `ret`, so a readable refusal also ends the retries and leaves
    // the table unchanged.
    endSubscriptions();
    if (reply["ret"] != 1) return Log::warning("no product list: {}", reply["msg"].asText());

    auto& products = ShellState::getInstance().g_iapProductInfoTable;
    products.clear();
    // `content` is JSON text inside the JSON reply and needs a second parse. If an item ID occurs
    // twice, the later record wins.
    for (const Json& record : Json::parse(reply["content"].asText())) {
        if (record.has("itemid") && record.has("productid"))
            products[record["itemid"].asText()] = record["productid"].asText();
    }
}
