/*
 * Joins the three links to `MsgCenter`. Whenever the runtime polls, `poll` lets each link hand its
 * events and messages to `receive`, which announces them on `received` and then delivers them.
 * Outgoing messages end in `report`, which announces on `sent` just those that a link took.
 * `entered_` guards the game link: `SM_ENTERGAME` sets it, and connecting, closing or losing that
 * link clears it.
 */
#include "core/NetManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/MsgCenter.h"
#include "core/net/Link.h"

namespace {

/// What the game link carries on the way into the game.
constexpr ClientMsgID kEntryRequests[] = {
    NetMsgID::CM_GAME_CONNECT, NetMsgID::CM_LOGIN,        NetMsgID::CM_REGISTER,
    NetMsgID::CM_BINDACCOUNT,  NetMsgID::CM_CLOSE_WINDOW, NetMsgID::CM_DB_QUERYCHR,
    NetMsgID::CM_DB_CREATECHR, NetMsgID::CM_DB_DELETECHR, NetMsgID::CM_SELECTCHR,
};

void startAutoReconnect() {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_START_AUTORECONNECT);
}

}  // namespace

struct NetManager::Links {
    using enum ServerMsgID;
    Link gate{"gate", {DNS_SERVER_CONNECTED, DNS_SERVER_DISCONNECTED, DNS_SERVER_CONNECTFAILED}};
    Link login{"login", {LOGIN_SERVER_CONNECTED, LOGIN_SERVER_DISCONNECTED, LOGIN_SERVER_CONNECTFAILED}};
    Link game{"game", {GAME_SERVER_CONNECTED, GAME_SERVER_DISCONNECTED, GAME_SERVER_CONNECTFAILED}};
    Link::Receiver receiver;
};

NetManager& NetManager::getInstance() {
    return appInstance<NetManager>();
}

NetManager::NetManager() : NetManager(nullptr) {}

NetManager::NetManager(Ref<LinkTransport> transport)
    : transport_(transport ? transport : makeTcpTransport()), links_(std::make_unique<Links>()) {
    links_->receiver = guarded(&NetManager::receive);
    Runtime::current().polled.connect(*this, guarded(&NetManager::poll));
}

// Defined here because `std::unique_ptr` needs the complete `Links` to delete it.
NetManager::~NetManager() = default;

void NetManager::connectDNSServer(const std::string& ip, int port) {
    links_->gate.connect(*transport_, ip, port);
}

void NetManager::connectLoginServer(const std::string& ip, int port) {
    links_->login.connect(*transport_, ip, port);
}

void NetManager::connectGameServer(const std::string& ip, int port) {
    endGameSession();
    links_->game.connect(*transport_, ip, port);
}

void NetManager::reconnectDNSServer() {
    links_->gate.reconnect(*transport_);
}

void NetManager::reconnectLoginServer() {
    links_->login.reconnect(*transport_);
}

void NetManager::reconnectGameServer() {
    endGameSession();
    links_->game.reconnect(*transport_);
}

void NetManager::disconnectDNSServer() {
    links_->gate.close();
}

void NetManager::disconnectLoginServer() {
    links_->login.close();
}

void NetManager::disconnectGameServer(bool forJump) {
    endGameSession();
    links_->game.close();
    // `Link::poll` returns false for a link that was closed on request, so `poll` would not post
    // this by itself.
    if (forJump) Runtime::current().defer(startAutoReconnect);
}

void NetManager::sendMsgToDNSServer(ClientMsgID id, const Ref<Message>& message) {
    report(links_->gate.send(id, message.get()), id, message);
}

void NetManager::sendMsgToLoginServer(ClientMsgID id, const Ref<Message>& message) {
    report(links_->login.send(id, message.get()), id, message);
}

void NetManager::sendMsgToGameServer(ClientMsgID id, const Ref<Message>& message) {
    // Before the character has entered, `CM_LOGIN` passes, while `CM_REQ_JSONFUNCTION` is reported
    // as dropped without reaching the link.
    const bool allowed = entered_ || std::ranges::count(kEntryRequests, id) > 0;
    report(allowed && links_->game.send(id, message.get()), id, message);
}

void NetManager::poll() {
    links_->gate.poll(links_->receiver);
    links_->login.poll(links_->receiver);
    const bool lost = links_->game.poll(links_->receiver);
    // The link has already delivered its disconnected event by now. If a listener ended the
    // session or reconnected the game link while hearing it, `entered_` is clear and no automatic
    // reconnect starts. The same holds for a link lost before the character entered.
    if (lost && std::exchange(entered_, false)) startAutoReconnect();
}

void NetManager::receive(ServerMsgID id, const Ref<Message>& message) {
    // Set before anyone hears the message, so that a listener of `SM_ENTERGAME` can send in-game
    // requests at once.
    if (id == NetMsgID::SM_ENTERGAME) entered_ = true;
    received.emit(id, message);
    MsgCenter::getInstance().deliverNetMsg(id, message);
}

void NetManager::report(bool wentOut, ClientMsgID id, const Ref<Message>& message) {
    if (!wentOut) return Log::debug("message {} dropped: its link is not ready", toInt(id));
    sent.emit(id, message);
}
