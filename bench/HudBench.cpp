#include <benchmark/benchmark.h>

#include <chrono>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HotPoints.h"
#include "base/Runtime.h"
#include "bench/WindowFrames.h"
#include "tests/harness/Player.h"

namespace {

/// A minute of game time: the entries that count down are still there at its end.
constexpr int kFrames = 3600;

/// A step of the client, and drawing the HUD alone with every entry shown and the menu out.
void FullHudSteadyFrame(benchmark::State& state) {
    Player player;
    player.goTo("hud/menu");
    const Node* shown = MainUIView::getInstance();
    for (; shown->getParent(); shown = shown->getParent()) {
        for (const Ref<Node>& sibling : shown->getParent()->getChildren()) {
            if (sibling.get() != shown) sibling->setVisible(false);
        }
    }

    // As the window runs it: a step, painting and presenting.
    WindowFrames window;
    const Canvas& canvas = window.canvas();
    window.frame();
    double swapped = 0;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        Runtime::current().step();
        const std::chrono::duration<double> stepped = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(stepped.count() + window.frame());
        swapped += window.lastSwap();
    }
    state.counters["draw_calls"] = canvas.drawCalls();
    state.counters["quads"] = canvas.mesh().quadCount();
    // Untimed, as a graphics card's work is; with the software renderer, the one that draws only the changed
    // parts again, it is this thread's.
    state.counters["swap_us"] = 1e6 * swapped / static_cast<double>(kFrames);
    state.SetLabel(
        "was 141-148 us (c6f4e53, quiet) and 175 us (43bbb20), 792 K and 783 K main-thread instructions a "
        "frame over the 3600; 769 K since a quad's trace keeps its bands, 762 K since the parts' bands are "
        "walked only where they differ, 755 K since the changed parts' boxes are joined inline, 751 K since "
        "a trace's digest keeps its chains in registers; 1,373 K and 196-202 us at 345d2ba, where the main "
        "menu's fold, at every frame, found each node's place from the scene up (569 K); 1,031 K since it "
        "finds it from the parent's, 936 K since it reads the children in place and tries the buttons only "
        "under the box about them, 922 K since scaled copies stay five seconds, 893 K since the fold asks "
        "what a control is only under that box (alternating runs, medians of 6: 220 us before and 155 us "
        "after at load 11-13, 377 and 331 us at load 22-30); 895 K measured again before the menu looked "
        "again only once the layout changed, 794 K since, 780 K since a shown box finds each place from "
        "its parent's (alternating runs, medians of 6: 125 us before and 122 us after the first at load "
        "16-20, 341 us before and 244 us after both at load 23-32); target 100 us; swap_us, left out, is the "
        "software renderer drawing what was queued, "
        "~24 M instructions a frame");
}

void RedDotPass(benchmark::State& state) {
    const Player player;
    for ([[maybe_unused]] auto pass : state) HotPoints::getInstance().forceUpdateAllHotPoint();
    state.SetLabel("target 500 us");
}

BENCHMARK(FullHudSteadyFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RedDotPass)->Unit(benchmark::kMicrosecond);

}  // namespace
