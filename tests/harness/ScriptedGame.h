#pragma once

#include <string_view>

#include "core/Client.h"
#include "tests/harness/ScriptedTransport.h"

/// A client without screens, whose game server says only what it is told to. For the models.
class ScriptedGame {
public:
    static constexpr int64_t kPlayerObjID = 7001;

    /// Connected, and not yet in the game.
    ScriptedGame();

    /// Enters a level 50 warrior and starts the player model, as the root scene does.
    void enter();
    /// These return once the client has handled the frame.
    void receive(ServerMsgID id, const Ref<Message>& message);
    void receiveFrame(std::string_view bytes);
    void wait(double seconds);

private:
    Ref<ScriptedTransport> transport_ = make<ScriptedTransport>();
    Client client_;
};
