/*
 * Keeps the receipt of each paid order on the device until the server has answered for it, and
 * sends it again at intervals until then. The table in memory is written to the sealed record
 * after every change, so a restart can pick up where the last run stopped. An answer closes the
 * order whether it was accepted or refused, and a refused receipt moves to a second record.
 */
#include "app/models/purchase/PendingReceipts.h"

#include "base/Log.h"
#include "core/NetManager.h"
#include "core/SecretStore.h"
#include "core/platform/AppShell.h"
#include "core/platform/IAPManager.h"
#include "engine/services/UserDefault.h"
#include "protocol/messages/Store.h"

namespace {

constexpr const char* kPendingKey = "PendingPaymentOrder";
/// Receipts that the server answered with an error: the player has paid, and support will need them.
constexpr const char* kRefusedKey = "RefusedPaymentOrder";

/// The record under `key`, sealed since it holds receipts. The clear record of an older client is sealed as
/// it is read; a text that is no record moves to a key of its own, sealed too.
Json loadRecord(const std::string& key) {
    UserDefault& preferences = UserDefault::getInstance();
    std::string text = SecretStore::read(key);
    // The clear text is looked at only when there is no sealed one, so a sealed record wins over
    // it.
    const bool clear = text.empty();
    if (clear) text = preferences.getStringForKey(key);
    if (text.empty()) return Json::object();
    const Json record = Json::parse(text);
    if (record.isObject()) {
        if (clear) SecretStore::write(key, text);
        return record;
    }
    // An empty array holds no receipts, so it is dropped without being set aside.
    if (!(record.isArray() && record.empty())) {
        // An earlier damaged text is not overwritten: if "PendingPaymentOrder.damaged" is taken,
        // "PendingPaymentOrder.damaged_" is tried next.
        std::string aside = key + ".damaged";
        while (!SecretStore::read(aside).empty()) aside += '_';
        SecretStore::write(aside, text);
    }
    // Deleted only after the copy has been written, so the text is not lost in between.
    preferences.deleteValueForKey(key);
    return Json::object();
}

void sendForVerification(const std::string& orderID, const std::string& receipt) {
    const auto request = CM_RechargeVerify::create();
    request->setOrderID(orderID);
    request->setReceipt(receipt);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_RECHARGE_VERIFY, request);
}

}  // namespace

PendingReceipts::PendingReceipts() {
    onNet<SM_RechargeVerifyRsp>(NetMsgID::SM_RECHARGE_VERIFY_RSP, &PendingReceipts::onRechargeVerifyResponse);
}

void PendingReceipts::add(const std::string& orderID, const std::string& receipt) {
    pendingPaymentOrderInfoTable_.set(orderID, receipt);
    // Saved before it is sent, so the receipt is on record even if the client ends before the
    // answer.
    savePendingPaymentVerifyOrderInfo();
    sendForVerification(orderID, receipt);
}

void PendingReceipts::autoRequestPendingPaymentVerify() {
    // Replacing the table loses nothing, as each change to it is saved at once.
    pendingPaymentOrderInfoTable_ = loadRecord(kPendingKey);
    if (currentPlatform() == Platform::Ios) {
        // Receipts that the store still lists as unvalidated are merged in; for an order in both
        // places the store's receipt wins.
        for (const auto& [orderID, receipt] : IAPManager::getInstance().getUnvalidatedReceipts()) {
            pendingPaymentOrderInfoTable_.set(orderID, receipt);
        }
        savePendingPaymentVerifyOrderInfo();
    }
    requestPendingPaymentVerify();
}

void PendingReceipts::requestPendingPaymentVerify() {
    pendingPaymentVerifyTimeOutEntry_.cancel();
    if (pendingPaymentOrderInfoTable_.empty()) return;
    // The method sets itself up again, so it repeats every kVerifySeconds and stops once the table
    // is empty.
    pendingPaymentVerifyTimeOutEntry_ =
        after(kVerifySeconds, guarded(&PendingReceipts::requestPendingPaymentVerify));
    for (const auto& [orderID, receipt] : pendingPaymentOrderInfoTable_.members()) {
        sendForVerification(orderID, receipt.asText());
    }
}

void PendingReceipts::savePendingPaymentVerifyOrderInfo() const {
    SecretStore::write(kPendingKey, pendingPaymentOrderInfoTable_.dump());
}

void PendingReceipts::onRechargeVerifyResponse(const SM_RechargeVerifyRsp& answer) {
    const std::string& orderID = answer.getOrderID();
    // Fetched before the order is taken off the table below. An error for an order that is not
    // listed has no receipt to keep and adds nothing to the refused record.
    const Json receipt = pendingPaymentOrderInfoTable_[orderID];
    if (answer.getErrorCode() != 0 && receipt.present()) {
        Log::warning("order {} was refused with code {}", orderID, answer.getErrorCode());
        Json refused = loadRecord(kRefusedKey);
        refused.set(orderID, Json::object({{"receipt", receipt}, {"code", answer.getErrorCode()}}));
        SecretStore::write(kRefusedKey, refused.dump());
    }
    pendingPaymentOrderInfoTable_.set(orderID, {});
    savePendingPaymentVerifyOrderInfo();
    // Comes last, when the pending table and any refusal have already been written.
    IAPManager::getInstance().receiptValidated(orderID);
}
