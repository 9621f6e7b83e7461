#include "sandbox/web/RechargeService.h"

#include "sandbox/Crypto.h"

namespace sandbox {
namespace {

std::string productOf(int item) {
    return fmt::format("cloudmarch.item{}", item);
}

Json refusal(std::string_view reason) {
    return Json::object({{"status", 0}, {"msg", reason}});
}

}  // namespace

Json RechargeService::productList() const {
    Json products = Json::array();
    for (int item = 1; item <= itemCount_; ++item) {
        products.push(Json::object({{"itemid", std::to_string(item)}, {"productid", productOf(item)}}));
    }
    return Json::object({{"ret", 1}, {"content", products.dump()}});
}

std::optional<int> RechargeService::itemOf(const std::string& product) const {
    for (int item = 1; item <= itemCount_; ++item) {
        if (productOf(item) == product) return item;
    }
    return std::nullopt;
}

Json RechargeService::createOrder(const Query& query) {
    const Keys& keys = accounts_.keys();
    const std::optional<std::string> text = unseal(query["pack"], keys.orderCipher);
    if (!text || !sameDigest(query["SignCode"], md5Hex(md5Hex(*text) + keys.orderSign))) {
        return refusal("bad signature");
    }
    const Query order(*text);
    const AccountId account = Json(order["UserID"]).asInt();
    if (!accounts_.exists(account)) return refusal("unknown account");
    const std::optional<int> item = itemOf(order["ProductNo"]);
    if (!item) return refusal("unknown product");

    const std::string number = accounts_.openOrder(account, *item);
    const Json record = Json::object({{"PayType", order["PayType"]},
                                      {"wapurl", paymentPage},
                                      {"OrderNo", number},
                                      {"ProductNo", order["ProductNo"]},
                                      {"Num", Json(order["Num"]).asInt(1)}});
    return Json::object({{"status", 1}, {"data", seal(record.dump(), keys.orderCipher)}});
}

std::optional<int> RechargeService::settle(const std::string& orderNumber, AccountId account) {
    return accounts_.closeOrder(orderNumber, account);
}

}  // namespace sandbox
