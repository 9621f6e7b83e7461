/*
 * Runs a client over a `ScriptedTransport` with the clock simulated: the constructor opens the
 * link, and `receive` encodes a message and passes it on to `receiveFrame`, which queues the bytes
 * and steps the client.
 */
#include "tests/harness/ScriptedGame.h"

#include <cmath>

#include "app/models/MainPlayerModelEx.h"
#include "base/Clock.h"
#include "core/NetManager.h"
#include "protocol/Frame.h"
#include "protocol/messages/Player.h"

namespace {

constexpr double kStartOfTime = 1'700'000'000;

ClientOptions linkedBy(const Ref<LinkTransport>& transport) {
    ClientOptions options;
    options.links = transport;
    return options;
}

}  // namespace

ScriptedGame::ScriptedGame() : client_(linkedBy(transport_)) {
    Clock::getInstance().simulate(kStartOfTime);
    NetManager::getInstance().connectGameServer("127.0.0.1", 1);
    client_.step();
}

void ScriptedGame::enter() {
    const auto character = SM_EnterGame::create();
    character->fill(Json::parse(R"({"Name": "云行", "Sex": 1, "Career": 1,
                                    "Values": [{"Type": "INTVALUE_LEVEL", "Value": 50}]})"));
    character->setObjID(kPlayerObjID);
    receive(NetMsgID::SM_ENTERGAME, character);
    MainPlayerModelEx::enterGame();
}

void ScriptedGame::receive(ServerMsgID id, const Ref<Message>& message) {
    receiveFrame(protocol::encodeFrame(id, message.get()));
}

void ScriptedGame::receiveFrame(std::string_view bytes) {
    // The bytes go in raw, so half a frame or a broken one can be sent too. `last` is the newest
    // connection.
    transport_->last->incoming += bytes;
    client_.step();
}

void ScriptedGame::wait(double seconds) {
    // Rounded to whole steps; less than half a step takes none.
    for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) client_.step();
}
