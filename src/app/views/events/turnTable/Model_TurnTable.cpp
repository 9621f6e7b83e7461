/*
 * Sends the wheel's four requests and keeps the last non-empty replies, passing each one on to the
 * registered dialog. Entering the scene registers the reply handlers and then asks for the first
 * data. Each handler stores before it calls the dialog, so the dialog can read the new state back
 * through this model. The dialog is held weakly, so replies that come after it has gone are only
 * stored.
 */
#include "app/views/events/turnTable/Model_TurnTable.h"

#include "app/views/events/turnTable/Dlg_TurnTable.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/functions/Events.h"

namespace {

using enum TURNTABLE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_TURNTABLE;

}  // namespace

void Model_TurnTable::queryBaseInfo() {
    JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
}

void Model_TurnTable::queryFreeInfo() {
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void Model_TurnTable::doAction_startTurn() {
    JsonMsg_postToGameServer(kModule, FUN_START_TURN);
}

void Model_TurnTable::doAction_endTurn() {
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
}

void Model_TurnTable::addNotifyWidget(Dlg_TurnTable* widget) {
    notifyWidget_ = widget;
}

void Model_TurnTable::removeNotifyWidget(const Dlg_TurnTable* widget) {
    // Only the dialog now registered can take itself off, so one that closes late does not
    // unregister its successor.
    if (widget && widget == notifyWidget_.lock().get()) notifyWidget_ = nullptr;
}

Dlg_TurnTable* Model_TurnTable::widget() const {
    return notifyWidget_.lock().get();
}

void Model_TurnTable::onEnter() {
    onReply(kModule, FUN_BASE_INFO, &Model_TurnTable::onRecv_baseInfo);
    onReply(kModule, FUN_CHG_INFO, &Model_TurnTable::onRecv_freeInfo);
    onReply(kModule, FUN_START_TURN, &Model_TurnTable::onRecv_startTurn);
    onReply(kModule, FUN_DRAW_ITEMS, &Model_TurnTable::onRecv_endTurn);
    queryBaseInfo();
    queryFreeInfo();
}

void Model_TurnTable::onRecv_baseInfo(const Json& info) {
    // An empty reply keeps the previous info and leaves the dialog untouched; the other handlers
    // follow the same rule.
    if (info.empty()) return;
    info_base_ = info;
    if (Dlg_TurnTable* dialog = widget()) dialog->onRefresh_baseInfo(info);
    // A base info is always followed by a fresh change info.
    queryFreeInfo();
}

void Model_TurnTable::onRecv_freeInfo(const Json& info) {
    if (info.empty()) return;
    info_free_ = info;
    if (Dlg_TurnTable* dialog = widget()) dialog->onRefresh_freeInfo(info);
}

void Model_TurnTable::onRecv_startTurn(const Json& info) {
    if (info.empty()) return;
    info_turnReslut_ = info;
    if (Dlg_TurnTable* dialog = widget()) dialog->onRefresh_startTurn();
}

void Model_TurnTable::onRecv_endTurn(const Json& info) {
    if (info.empty()) return;
    info_turnRetcode_ = info["retcode"].asInt();
    if (Dlg_TurnTable* dialog = widget()) dialog->onRefresh_endTurn(info);
}

int Model_TurnTable::getEnoughResStatus() const {
    if (info_base_.absent()) return Short;
    // The countdown counts as run out only once a change info has arrived.
    if (info_free_.present() && info_free_["leftsec"].asInt64() == 0) return FreeSpin;
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const Json coin = info_base_["needitem"];
    if (player.getBagItemTotalCnt(coin["itemid"].asInt()) >= coin["num"].asInt64()) return LuckyCoins;
    const int64_t discount = info_free_["onediscountyb"].asInt64();
    // With a discount price of 80 and a full price of 100, 90 ingots give Ingots and 70 give
    // Short.
    if (discount > 0) return player.getYBNum() >= discount ? Ingots : Short;
    return player.getYBNum() >= info_base_["needyb"].asInt64() ? Ingots : Short;
}
