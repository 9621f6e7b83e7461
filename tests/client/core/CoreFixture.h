/*
 * Runs a client against a scripted connection, so that a test plays the server: it pushes messages
 * written as JSON and looks at the managers, or at the words its callbacks left. push() steps the
 * client once after adding the frame, while queue() leaves the frame for a later step. Both need
 * the connection that connect() or enterGame() makes.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/Client.h"
#include "core/Listening.h"
#include "core/NetManager.h"
#include "protocol/Frame.h"
#include "protocol/messages/Player.h"
#include "tests/harness/ScriptedTransport.h"

/// The core alone, with no screens and no sandbox.
class Core : public testing::Test {
protected:
    Core() {
        client.runtime().errorReported.connect(*listener,
                                               [](const std::string& text) { ADD_FAILURE() << text; });
    }

    ScriptedConnection& server() { return *transport->last; }

    void connect() {
        NetManager::getInstance().connectGameServer("game", 7000);
        client.step();
    }

    /// `fields` is the message as JSON text.
    template <class M = Message>
    void queue(ServerMsgID id, std::string_view fields = "{}") {
        const Ref<M> message = make<M>();
        std::string error;
        ASSERT_TRUE(message->fill(Json::parse(fields), &error)) << error;
        server().incoming += protocol::encodeFrame(id, message.get());
    }

    template <class M = Message>
    void push(ServerMsgID id, std::string_view fields = "{}") {
        queue<M>(id, fields);
        client.step();
    }

    void enterGame() {
        if (!transport->last) connect();
        push<SM_EnterGame>(NetMsgID::SM_ENTERGAME, R"({"ObjID": 7, "Name": "云中客", "Values": [
            {"Type": "INTVALUE_BAG_SPACE", "Value": 3}, {"Type": "INTVALUE_COMBAT_SCORE", "Value": 100}]})");
    }

    /// A callback that writes `word` into `heard`.
    auto note(std::string word) {
        return unowned([log = &heard, word] { log->push_back(word); });
    }
    using Words = std::vector<std::string>;
    Words takeHeard() { return std::exchange(heard, {}); }

    // Declared before the client and the listener, so it is destroyed after them: the callbacks
    // from note() hold its bare address.
    Words heard;
    Ref<ScriptedTransport> transport = make<ScriptedTransport>();
    // Its initializer takes the transport, which must therefore be declared above it.
    Client client{{.links = transport}};
    Ref<Model> listener = make<Model>();
};
