#include <benchmark/benchmark.h>

#include "app/views/social/roleChat/ChatView.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kKinds[] = {"MSGTYPE_HORN", "MSGTYPE_GUILD", "MSGTYPE_GROUP", "MSGTYPE_WHISPER",
                                  "MSGTYPE_SERVER"};

constexpr int kFramesASecond = 60;
constexpr int kFlood = 500;

/// Queues the line on the game link; the client reads it on its next step.
void say(Player& player, const char* kind, int number) {
    const auto line = sandbox::Outgoing::parse(
        "SM_TEXTMESSAGE",
        Json::object({{"Type", kind},
                      {"MsgSender", kind == kKinds[4] ? "" : "青衫客"},
                      {"MsgContent", "第" + std::to_string(number) + "句：有人组队打贼首黑风吗？#012"}}));
    player.servers().session().send(line.id, line.message);
}

/// Every list of the window holds its hundred records.
void fill(Player& player) {
    for (int i = 0; i < 100; ++i) {
        for (const char* kind : kKinds) say(player, kind, i);
    }
    player.settle();
}

/// 500 messages in one second of game time, spread over its frames, with every list full, so that each
/// also trims. The frames themselves count, as the player would see them.
void ChatFloodOfFiveHundred(benchmark::State& state) {
    Player player;
    fill(player);
    for ([[maybe_unused]] auto flood : state) {
        for (int frame = 0, said = 0; frame < kFramesASecond; ++frame) {
            for (const int due = kFlood * (frame + 1) / kFramesASecond; said < due; ++said)
                say(player, kKinds[said % 5], said);
            Runtime::current().step();
        }
    }
    state.SetLabel("target 50 ms");
}

/// The window opens over six full lists and draws its first frame.
void ChatWindowFirstFrame(benchmark::State& state) {
    Player player;
    fill(player);
    OffScreen::getInstance().drawToNothing();
    for ([[maybe_unused]] auto opening : state) {
        ChatView::getInstance()->setVisible(true);
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        ChatView::getInstance()->setVisible(false);
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.ResumeTiming();
    }
    state.SetLabel("target 2 ms");
}

BENCHMARK(ChatFloodOfFiveHundred)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ChatWindowFirstFrame)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
