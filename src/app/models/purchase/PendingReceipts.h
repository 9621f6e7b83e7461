#pragma once

#include <string>

#include "core/Listening.h"

class SM_RechargeVerifyRsp;

/// The receipts of store payments that the game server has not answered for. They survive a restart, belong
/// to no account, and are sent again and again until the answer comes.
class PendingReceipts : public Model {
public:
    static constexpr double kVerifySeconds = 180;

    PendingReceipts();

    /// Keeps a fresh receipt and sends it.
    void add(const std::string& orderID, const std::string& receipt);
    /// Reads the stored receipts, adds those that the store still holds, and sends them all.
    void autoRequestPendingPaymentVerify();
    void requestPendingPaymentVerify();

private:
    void savePendingPaymentVerifyOrderInfo() const;
    void onRechargeVerifyResponse(const SM_RechargeVerifyRsp& answer);

    Json pendingPaymentOrderInfoTable_ = Json::object();
    Handle pendingPaymentVerifyTimeOutEntry_;
};
