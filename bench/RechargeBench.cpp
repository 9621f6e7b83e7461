#include <benchmark/benchmark.h>

#include "app/ClientPanel.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kRows = 30;
constexpr const char* kBase = "MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_BASE_INFO";
constexpr const char* kState = "MODULE_ID_ACTIVITY_INVEST_FOUNDATION FUN_CHG_INFO";

/// Both funds with thirty rows of a free and two paid rewards, 100 apart.
Json thirtyRowFunds() {
    Json funds = Json::array();
    for (int type = 1; type <= 2; ++type) {
        Json rows = Json::array();
        for (int idx = 1; idx <= kRows; ++idx) {
            rows.push(Json::object(
                {{"idx", idx},
                 {"checkvalue", 100 * idx},
                 {"prizelist", Json::parse(R"([{"id": 143, "num": 50}])")},
                 {"extprizelist", Json::parse(R"([{"id": 142, "num": 100}, {"id": 406, "num": 5}])")}}));
        }
        funds.push(Json::object({{"ConfigID", type},
                                 {"RechargeItemID", 20 + type},
                                 {"NeedYBNum", 98},
                                 {"ShowTip", "购买基金？"},
                                 {"EntryList", rows}}));
    }
    return funds;
}

/// A state that claims every other row, in turn the odd and the even ones, so that each redraw changes them.
Json stateOf(int round) {
    const int64_t everyOther = round % 2 == 0 ? 0x2AAAAAAAAALL : 0x155555554LL;
    Json state = Json::array();
    for (int type = 1; type <= 2; ++type) {
        state.push(Json::object({{"ConfigID", type},
                                 {"CanShow", true},
                                 {"HavePayFlag", round % 3 == 0},
                                 {"CurValue", 1500 + round % 2 * 700},
                                 {"FreeDrawFlag", everyOther},
                                 {"PayDrawFlag", everyOther >> 1}}));
    }
    return state;
}

/// A fund's state, from its arrival to the redrawn frame of thirty rows. The budget is 2 milliseconds.
void FundStateRedrawsThirtyRows(benchmark::State& state) {
    Player player;
    player.answer(kBase);
    player.answer(kState);
    player.open(ClientPanel::Fund);
    player.settle();
    player.push(kBase, thirtyRowFunds());
    player.push(kState, stateOf(0));
    player.settle();
    if (!player.isShown("row_1")) return state.SkipWithError("the fund has no rows");
    OffScreen::getInstance().drawToNothing();
    int round = 0;
    for ([[maybe_unused]] auto redraw : state) {
        state.PauseTiming();
        // Queued on the game link, so that the client reads it on the timed step.
        const auto next = sandbox::Outgoing::parse(kState, stateOf(++round));
        player.servers().session().send(next.id, next.message);
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    if (!player.isShown("row_30")) state.SkipWithError("the rows were not kept");
    state.SetLabel("target 2 ms");
}

}  // namespace

BENCHMARK(FundStateRedrawsThirtyRows)->Iterations(200)->Unit(benchmark::kMicrosecond);
