#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "core/net/LinkTransport.h"
#include "protocol/Frame.h"

/// The connection to one server: turns its bytes into messages, and its ups and downs into link events.
/// A server that owes an answer (to a message, or the rest of a frame) and stays silent is asked whether it
/// is still there, and given up as lost when it stays silent.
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
    bool owesAnswer() const { return sent_ > heardUpTo_ || decoder_.isMidFrame(); }
    /// Counts a step in which the server was `heard` or not. False once it has been silent too long.
    bool isStillHeard(bool heard);

    std::string name_;
    Events events_;
    std::string host_;
    int port_ = 0;
    State state_ = State::Down;
    bool closeUnreported_ = false;
    Ref<Connection> connection_;
    protocol::FrameDecoder<ServerMsgID> decoder_;
    /// Steps without a byte from the server while it owes an answer.
    int silentSteps_ = 0;
    /// Messages sent on this connection, and how many of them the server has shown to have read: all that
    /// went before a keep-alive that it has answered.
    int64_t sent_ = 0;
    int64_t heardUpTo_ = 0;
    /// What the keep-alive on its way covers; absent when none is.
    std::optional<int64_t> askedUpTo_;
};
