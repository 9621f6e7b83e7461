/*
 * Lets a test play the server: bytes put in `incoming` reach the client at its next poll, and what
 * the client sends is fed to the decoder `outgoing`.
 */
#pragma once

#include <string>
#include <utility>

#include "core/net/LinkTransport.h"
#include "protocol/Frame.h"

/// A server whose every byte the test writes.
struct ScriptedConnection : Connection {
    State poll(std::string& received) override {
        received += std::exchange(incoming, {});
        return state;
    }
    void send(std::string_view bytes) override { outgoing.feed(bytes); }

    State state = State::Open;
    std::string incoming;
    protocol::FrameDecoder<ClientMsgID> outgoing;
};

struct ScriptedTransport : LinkTransport {
    Ref<Connection> connect(const std::string& /*host*/, int /*port*/) override {
        // A reconnect replaces `last`, so take it afresh.
        return last = make<ScriptedConnection>();
    }
    Ref<ScriptedConnection> last;
};
