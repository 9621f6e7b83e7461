#include <benchmark/benchmark.h>

#include "app/Game_UserDefault.h"
#include "app/views/common/wheel/SpinStepper.h"
#include "bench/Allocations.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kStart = "MODULE_ID_TURNTABLE FUN_START_TURN";

/// One frame of the lucky wheel, still (0) or while its highlight runs (1), and the new calls a frame. The
/// spin costs at most 50 microseconds a frame more than none, and allocates nothing.
void luckyWheelFrame(benchmark::State& state) {
    Player player;
    Game_UserDefault::set("turnTable_skipAni", false);
    for (const char* request : {kStart, "MODULE_ID_TURNTABLE FUN_DRAW_ITEMS"}) player.answer(request);
    player.open(PanelID::TurnTablePanel);
    player.wait(3);
    const bool spinning = state.range(0) == 1;
    const Ref<Node> ring = player.find("panel_ani").getChildren().at(0);
    const auto respin = [&] {
        // Every slot has lit once before the frames are counted: a highlight is made on a slot's first visit.
        player.push(kStart, R"({"idx": 7, "itemid": 193, "num": 1})");
        player.step(2);
    };
    if (spinning) {
        respin();
        player.wait(3);
        respin();
    }
    int64_t allocations = 0;
    int frames = 0;
    for ([[maybe_unused]] auto round : state) {
        if (spinning && !SpinStepper::isSpinning(*ring)) {
            state.PauseTiming();
            respin();
            state.ResumeTiming();
        }
        const int64_t before = allocationCount();
        player.step();
        // The landing's frame shows the prize won; the frames counted are those of the run.
        if (spinning && !SpinStepper::isSpinning(*ring)) continue;
        allocations += allocationCount() - before;
        ++frames;
    }
    state.counters["allocations"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
}

}  // namespace

BENCHMARK(luckyWheelFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);
