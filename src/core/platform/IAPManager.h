#pragma once

#include <map>
#include <string>

#include "base/Signal.h"

enum class IAPEvent {
    PAYMENT_PURCHASING = 1,
    PAYMENT_PURCHAED = 2,
    PAYMENT_FAILED = 3,
    PAYMENT_RESTORED = 4,
    PAYMENT_REMOVED = 5,
    REQUEST_FINISHED = 6,
    REQUEST_FAILED = 7,
    PRODUCT_NOT_EXIST = 8,
};

/// The platform's store. It reports in a later step, never inside a call.
class IAPManager : public Object {
public:
    /// The receipt and the order number are empty but for a payment's events.
    using Handler = Callback<void(IAPEvent, const std::string& receipt, const std::string& orderID)>;

    /// The client's own; a stand-in where it was given none.
    static IAPManager& getInstance();

    void registerScriptHandler(Owner& owner, Handler handler) { events_.connect(owner, std::move(handler)); }
    void unregisterScriptHandler(const Owner& owner) { events_.disconnect(owner); }

    virtual bool isHaveProduct(const std::string& productID) const = 0;
    virtual void requestProduct(const std::string& productID) = 0;
    virtual void purchaseProduct(const std::string& orderID, const std::string& productID, int count) = 0;
    /// Receipts by order number, until the store is told that the order is settled.
    virtual std::map<std::string, std::string> getUnvalidatedReceipts() const = 0;
    virtual void receiptValidated(const std::string& orderID) = 0;

protected:
    void report(IAPEvent event, std::string receipt = {}, std::string orderID = {});

private:
    Signal<IAPEvent, const std::string&, const std::string&> events_;
};
