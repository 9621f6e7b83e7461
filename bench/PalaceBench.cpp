#include <benchmark/benchmark.h>

#include "base/Runtime.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kDrops = 40;
/// Items of quality 3 to 5, which the palace's page lists.
constexpr int kTreasures[] = {36101, 36001, 36004, 7321, 195};

/// Forty precious drops near the player, some of them held by others; with `inPalace` the palace's timers
/// too, which show its page in the task panel.
void prepare(Player& player, bool inPalace) {
    player.server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    for (int i = 0; i < kDrops; ++i) {
        const bool held = i % 4 == 0;
        player.push("SM_GROUNDITEM_APPEAR",
                    Json::object({{"ItemID", kTreasures[i % std::size(kTreasures)]},
                                  {"Count", 1 + i % 3},
                                  {"GridPos", Json::object({{"x", 10 + i % 10}, {"y", 10 + i / 10}})},
                                  {"OwnerName", held ? "剑指苍穹" : ""},
                                  {"OwnerID", held ? 880101 : 0},
                                  {"ProtectLeft", held ? 40 : 0},
                                  {"ProtectTotal", 60}}));
    }
    if (inPalace)
        player.push("MODULE_ID_ACTIVITY_DXDB FOCUS_INFO",
                    Json::parse(R"({"CreateMonLeftSeconds": [0, 95, 300]})"));
    player.settle();
}

/// A frame of the whole client while the HUD stands over forty drops, outside the treasure palace (0), where
/// the palace's page does nothing, and inside it (1), where the page counts down and matches its cells to the
/// drops by key. The page costs the difference, whose budget is 50 us.
void PalacePageFrameOverFortyDrops(benchmark::State& state) {
    Player player;
    const bool inPalace = state.range(0) != 0;
    prepare(player, inPalace);
    if (player.isShown("ListView_drops") != inPalace) return state.SkipWithError("the page is not as asked");
    for ([[maybe_unused]] auto frame : state) Runtime::current().step();
    if (inPalace && !player.isShown("ListView_drops/10010")) state.SkipWithError("the drops are not listed");
    state.SetLabel("target: 50 us more in the palace");
}

}  // namespace

BENCHMARK(PalacePageFrameOverFortyDrops)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
