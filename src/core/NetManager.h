#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "protocol/Message.h"
#include "protocol/NetMsgID.h"

class LinkTransport;

/// The three links: gate (DNS), login and game. Every call returns at once; link events and messages reach
/// `MsgCenter` at the start of a later step. A message for a link that is down is dropped, never queued, and
/// so is an in-game request before the server has entered the character on this connection.
class NetManager : public Owner {
public:
    static NetManager& getInstance();

    /// Without a transport the links are TCP.
    NetManager();
    explicit NetManager(Ref<LinkTransport> transport);
    ~NetManager() override;

    /// Each is answered by the link's `_CONNECTED` or `_CONNECTFAILED` event.
    void connectDNSServer(const std::string& ip, int port);
    void connectLoginServer(const std::string& ip, int port);
    void connectGameServer(const std::string& ip, int port);
    void connectGameServerByIPstr(const std::string& address, int port) { connectGameServer(address, port); }
    void reconnectDNSServer();
    void reconnectLoginServer();
    void reconnectGameServer();

    void disconnectDNSServer();
    void disconnectLoginServer();
    /// Closing `forJump` posts `LM_START_AUTORECONNECT` in the next step, as a link lost in the game does.
    void disconnectGameServer(bool forJump = false);

    void sendMsgToDNSServer(ClientMsgID id, const Ref<Message>& message = nullptr);
    void sendMsgToLoginServer(ClientMsgID id, const Ref<Message>& message = nullptr);
    void sendMsgToGameServer(ClientMsgID id, const Ref<Message>& message = nullptr);

    /// The character has left the game: in-game requests are dropped until the next `SM_ENTERGAME`.
    void endGameSession() { entered_ = false; }

    /// Every message that went out, and every message or link event before it is delivered. The body may be
    /// null.
    Signal<ClientMsgID, const Ref<Message>&> sent;
    Signal<ServerMsgID, const Ref<Message>&> received;

private:
    struct Links;
    void poll();
    void receive(ServerMsgID id, const Ref<Message>& message);
    void report(bool wentOut, ClientMsgID id, const Ref<Message>& message);

    Ref<LinkTransport> transport_;
    std::unique_ptr<Links> links_;
    bool entered_ = false;
};
