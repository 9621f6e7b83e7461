#pragma once

#include <string>

#include "base/Callback.h"
#include "core/net/LinkTransport.h"
#include "protocol/Frame.h"

/// The connection to one server: turns its bytes into messages, and its ups and downs into link events.
class Link {
public:
    struct Events {
        ServerMsgID connected, disconnected, connectFailed;
    };
    using Receiver = Callback<void(ServerMsgID, const Ref<Message>&)>;

    Link(std::string name, Events events) : name_(std::move(name)), events_(events) {}

    /// Gives up any former connection without a word.
    void connect(LinkTransport& transport, std::string host, int port);
    /// Connects to the last address; without one the connecting fails.
    void reconnect(LinkTransport& transport);
    /// What was received and not yet delivered is lost.
    void close();

    bool isUp() const { return state_ == State::Up; }
    /// False when the link is down and the message was dropped.
    bool send(ClientMsgID id, const Message* body);

    /// Hands what has happened since the last call to `receiver`, which may close or reopen the link.
    /// True when the link was up and has ended without being asked to.
    bool poll(const Receiver& receiver);

private:
    enum class State { Down, Connecting, Up };
    void reset();

    std::string name_;
    Events events_;
    std::string host_;
    int port_ = 0;
    State state_ = State::Down;
    bool closeUnreported_ = false;
    Ref<Connection> connection_;
    protocol::FrameDecoder<ServerMsgID> decoder_;
};
