#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kTen = "MODULE_ID_LUCK_DRAW FUN_TEN_DRAW";
constexpr const char* kGive = "MODULE_ID_UI FUN_SEND_GIVE_HERO_UI";

Json tenItems() {
    Json items = Json::array();
    for (int entry = 0; entry < 10; ++entry) {
        items.push(
            Json::object({{"id", entry % 2 == 0 ? 7323 : 242}, {"num", 10 + entry}, {"effect", entry % 5}}));
    }
    return Json::object({{"drawtype", 1}, {"drawitems", items}});
}

/// Sends a reply on the game link, so that the client reads it on the timed step.
void queue(Player& player, const char* name, const Json& content) {
    const auto message = sandbox::Outgoing::parse(name, content);
    player.servers().session().send(message.id, message.message);
}

/// A ten-draw result, from its arrival to the first frame of its panel with ten icons. The budget is 4 ms.
void TenDrawResultFirstFrame(benchmark::State& state) {
    Player player;
    player.answer(kTen);
    player.open(PanelID::LotteryHeroPanel);
    player.settle();
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        queue(player, kTen, tenItems());
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        if (!player.isShown("node_10/Text_1")) return state.SkipWithError("the result was not shown");
        player.tap("btn_back");
        player.settle();
        state.ResumeTiming();
    }
    state.SetLabel("target 4 ms");
}

/// A given hero's full card with eight skills, from the push to its first frame. The budget is 3 ms.
void FullHeroCardFirstFrame(benchmark::State& state) {
    Player player;
    player.answer("MODULE_ID_UI FUN_CHECK_REST_HERO_TO_READY");
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        queue(player, kGive, Json::object({{"heroid", 11}}));
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        if (!player.isShown("ListView_SkillDesc")) return state.SkipWithError("the card was not shown");
        player.tap("btn_ok");
        player.settle();
        player.closeAll();
        player.settle();
        state.ResumeTiming();
    }
    state.SetLabel("target 3 ms");
}

}  // namespace

BENCHMARK(TenDrawResultFirstFrame)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(FullHeroCardFirstFrame)->Iterations(100)->Unit(benchmark::kMillisecond);
