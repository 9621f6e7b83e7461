/*
 * Builds the signed address that asks the recharge service for an order, and turns the service's
 * reply into a PurchaseOrder. Both halves use CreateOrderDataDESKey: it encodes the outgoing query
 * and decodes the reply's data field, so they must keep to the same key. The account comes from
 * the stored JSON of the last login, the role name from the main player.
 */
#include "app/models/purchase/PurchaseOrder.h"

#include <fmt/core.h>

#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "base/Clock.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"

namespace {
constexpr int KindID = 2;
}

// Money is the total, not the unit price: a price of 6 with a count of 3 sends 18 beside Num=3.
std::string OrderRequest::url() const {
    const ServerConfig& servers = ServerConfig::getInstance();
    const Json account = Json::parse(ShellState::getInstance().g_lastLoginUserAccountInfo);
    // The service reads the values raw, but an "&" in a name would add fields to what is signed.
    const std::string query = fmt::format(
        "Action=CreatedOrder&_time={}&KindID={}&UserID={}&PayType={}&ClientKind={}&Money={}&Num={}&ProductNo="
        "{}"
        "&ChannelID={}&RoleName={}&ServerID={}",
        Clock::getInstance().seconds(), KindID, account["uniqueID"].asText(), toInt(payType),
        toInt(clientKind), numberToText(price * count), count, productID, servers.CHANNEL_ID,
        replaceAll(MainPlayerModel::getInstance().getName(), "&", "%26"), account["serverID"].asText());
    // SignCode is the MD5 of the query's own MD5 with the key appended, so the same plain query
    // must go into the pack and the signature.
    return fmt::format("{}/index?pack={}&SignCode={}", servers.IAP_SERVER_URL,
                       GameController::encodeWithDesAndBase64(query, servers.CreateOrderDataDESKey),
                       GameController::getMD5String(GameController::getMD5String(query) +
                                                    servers.CreateOrderSignCodeMD5Key));
}

std::optional<PurchaseOrder> PurchaseOrder::fromReply(std::string_view reply) {
    const Json answer = Json::parse(replaceAll(replaceAll(reply, "\\u", "u"), "\\/", "/"));
    if (answer["status"] != 1) return std::nullopt;
    std::string text = GameController::decodeWithBase64AndDes(
        answer["data"].asText(), ServerConfig::getInstance().CreateOrderDataDESKey);
    const Json record = Json::parse(text);
    if (!record.isObject()) return std::nullopt;
    return PurchaseOrder{.payType = record["PayType"].as<PayType>(),
                         .wapurl = record["wapurl"].asText(),
                         .orderID = record["OrderNo"].asText(),
                         .productID = record["ProductNo"].asText(),
                         .count = record["Num"].asInt(1),
                         .text = std::move(text)};
}
