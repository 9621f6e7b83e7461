#include "core/platform/StandInStore.h"

#include "base/Json.h"

void StandInStore::requestProduct(const std::string& productID) {
    if (reportFailure()) return;
    products_.insert(productID);
    report(IAPEvent::REQUEST_FINISHED);
}

void StandInStore::purchaseProduct(const std::string& orderID, const std::string& productID, int count) {
    if (reportFailure()) return;
    if (!isHaveProduct(productID)) return report(IAPEvent::PRODUCT_NOT_EXIST);
    receipts_[orderID] = Json::object({{"order", orderID}, {"product", productID}, {"count", count}}).dump();
    report(IAPEvent::PAYMENT_PURCHASING, {}, orderID);
    report(IAPEvent::PAYMENT_PURCHAED, receipts_[orderID], orderID);
}

bool StandInStore::reportFailure() {
    const std::optional<IAPEvent> failure = std::exchange(failure_, std::nullopt);
    if (failure) report(*failure);
    return failure.has_value();
}
