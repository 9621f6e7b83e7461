#pragma once

#include <optional>

#include "sandbox/Accounts.h"
#include "sandbox/web/Request.h"

namespace sandbox {

/// Lists the store's products and creates orders. No money changes hands.
class RechargeService {
public:
    /// The recharge items from 1 to `itemCount` are for sale.
    RechargeService(Accounts& accounts, int itemCount) : accounts_(accounts), itemCount_(itemCount) {}

    Json productList() const;
    Json createOrder(const Query& query);
    /// Closes an open order of `account`, and gives its recharge item.
    std::optional<int> settle(const std::string& orderNumber, AccountId account);

    /// When it is set, orders are paid on this page.
    std::string paymentPage;

private:
    std::optional<int> itemOf(const std::string& product) const;

    Accounts& accounts_;
    int itemCount_;
};

}  // namespace sandbox
