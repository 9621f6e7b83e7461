#pragma once

#include <optional>
#include <string>

#include "protocol/LoginEnums.h"

/// What the recharge service is asked for.
struct OrderRequest {
    /// The signed address that creates the order. It holds the account and must never be logged.
    std::string url() const;

    std::string productID;
    double price = 0;
    int count = 1;
    PayType payType = PayType::Unknown;
    ClientKind clientKind{};
};

/// An order that the recharge service has made.
struct PurchaseOrder {
    /// Nothing when the service refused, or its reply does not decode.
    static std::optional<PurchaseOrder> fromReply(std::string_view reply);

    PayType payType = PayType::Unknown;
    /// A payment page, or empty.
    std::string wapurl;
    std::string orderID;
    std::string productID;
    int count = 1;
    /// The whole record, as the channel's SDK takes it.
    std::string text;
};
