/*
 * Times the bag window's opening over a bag topped up beforehand, each round opening and drawing
 * it on the clock, then checking and closing it off the clock.
 */
#include <benchmark/benchmark.h>

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kFilledCells = 200;
constexpr int kFirstGear = 20000, kGearKinds = 29, kRankStep = 1000;

/// From the opener's call to the first drawn frame of the bag window, with 200 filled cells. The budget is 4
/// milliseconds.
void bagOpensToItsFirstFrame(benchmark::State& state) {
    Player player;
    player.server(Json::object({{"attr", Json::object({{"INTVALUE_BAG_SPACE", kFilledCells}})}}));
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    for (int i = bag.getItemCount(); i < kFilledCells; ++i) {
        // The division truncates before the multiplication, so each full cycle of 29 kinds adds
        // 1000: i = 30 gives 20000 + 1 + 1000 = 21001.
        player.give(kFirstGear + i % kGearKinds + i / kGearKinds * kRankStep);
    }
    if (bag.getItemCount() != kFilledCells) return state.SkipWithError("the bag is not full");

    const Features::Opener open = Features::getInstance().opener(PanelID::MainPlayerBagPanel);
    for ([[maybe_unused]] auto round : state) {
        open({});
        OffScreen::getInstance().drawToNothing();

        // The window is closed untimed, so that the next round opens it anew and the closing does
        // not count.
        state.PauseTiming();
        if (!UIRootView::getRoleBagView()) return state.SkipWithError("the bag did not open");
        player.closeAll();
        player.forgetSent();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(bagOpensToItsFirstFrame)->Unit(benchmark::kMillisecond);
