#pragma once

#include <optional>
#include <set>

#include "core/platform/IAPManager.h"

/// A store that sells every product and charges nothing. A receipt is the JSON text {order, product, count}.
class StandInStore final : public IAPManager {
public:
    bool isHaveProduct(const std::string& productID) const override { return products_.contains(productID); }
    void requestProduct(const std::string& productID) override;
    void purchaseProduct(const std::string& orderID, const std::string& productID, int count) override;
    std::map<std::string, std::string> getUnvalidatedReceipts() const override { return receipts_; }
    void receiptValidated(const std::string& orderID) override { receipts_.erase(orderID); }

    /// The next request or payment ends in `event` instead.
    void failNextWith(IAPEvent event) { failure_ = event; }

private:
    bool reportFailure();

    std::set<std::string> products_;
    std::map<std::string, std::string> receipts_;
    std::optional<IAPEvent> failure_;
};
