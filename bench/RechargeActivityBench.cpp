#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kRaceRows = 40;
constexpr const char* kHeroConfig = "MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HERO FUN_BASE_INFO";
constexpr const char* kHeroState = "MODULE_ID_NEW_ACTIVITY_UPGRADE_COMPETITION_HERO FUN_CHG_INFO";

/// From the opener's call to the drawn frame of the eleven tabs with its open-server packs, the layouts
/// loaded once before. The budget is 8 ms.
void RechargeActivityFrameOpensWarm(benchmark::State& state) {
    Player player;
    player.open(PanelID::NewActivityManagerYBPanel);
    player.settle();
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        player.open(PanelID::NewActivityManagerYBPanel);
        player.settle();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("RechargeActivityFrameView/gift_1"))
            return state.SkipWithError("the packs did not come");
        player.closeAll();
        player.wait(0.1);
        player.forgetSent();
        state.ResumeTiming();
    }
    state.SetLabel("target 8 ms");
}

/// A tap on the tab of a page made before, to the drawn frame; the page's own focus only sends its requests.
/// The budget is 1 ms.
void RechargeActivityChoosesABuiltPage(benchmark::State& state) {
    Player player;
    player.open(PanelID::NewActivityManagerYBPanel);
    player.settle();
    player.tap("tab_3");
    player.settle();
    if (!player.isShown("race_5")) return state.SkipWithError("the level race has no rows");
    int tab = 1;
    for ([[maybe_unused]] auto round : state) {
        player.tap(tab == 1 ? "tab_1" : "tab_3");
        OffScreen::getInstance().drawToNothing();
        tab = 4 - tab;
    }
    state.SetLabel("target 1 ms");
}

/// Forty thresholds of the hero race, every other one claimed, in turn the odd and the even ones.
Json heroSteps() {
    Json steps = Json::array();
    for (int idx = 1; idx <= kRaceRows; ++idx) {
        steps.push(
            Json::object({{"idx", idx},
                          {"tipInfo", "英雄总等级达到" + std::to_string(10 * idx) + "级"},
                          {"checkValue", 10 * idx},
                          {"award", Json::parse(R"([{"id": 143, "num": 50}, {"id": 406, "num": 5}])")}}));
    }
    return Json::object({{"ruleDesc", "英雄竞技"}, {"entryList", steps}});
}

Json heroState(int round) {
    Json flags = Json::array();
    for (int idx = 1; idx <= kRaceRows; ++idx) {
        flags.push(Json::object({{"idx", idx}, {"btnflag", (idx + round) % 2 == 0 ? 3 : 2}}));
    }
    return Json::object({{"value", 500}, {"leftseconds", 3600}, {"btnflags", flags}});
}

/// A growth race's state, from its arrival to the redrawn frame of forty kept rows. The budget is 3 ms.
void GrowthRaceRedrawsFortyRows(benchmark::State& state) {
    Player player;
    player.answer(kHeroConfig);
    player.answer(kHeroState);
    player.push(kHeroConfig, heroSteps());
    player.push(kHeroState, heroState(0));
    player.open(PanelID::NewActivityManagerYBPanel, Json::object({{"frameID", 5}}));
    player.settle();
    if (!player.isShown("race_1")) return state.SkipWithError("the race has no rows");
    OffScreen::getInstance().drawToNothing();
    int round = 0;
    for ([[maybe_unused]] auto redraw : state) {
        state.PauseTiming();
        // Queued on the game link, so that the client reads it on the timed step.
        const auto next = sandbox::Outgoing::parse(kHeroState, heroState(++round));
        player.servers().session().send(next.id, next.message);
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    if (!player.isShown("race_40")) state.SkipWithError("the rows were not kept");
    state.SetLabel("target 3 ms");
}

}  // namespace

BENCHMARK(RechargeActivityFrameOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(RechargeActivityChoosesABuiltPage)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthRaceRedrawsFortyRows)->Iterations(200)->Unit(benchmark::kMicrosecond);
