#include <benchmark/benchmark.h>

#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "core/MainPlayerModel.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kFilledCells = 200;
constexpr int kFirstGear = 20000, kGearKinds = 29, kRankStep = 1000;

/// One red-dot pass of the gem model: every one of the ten slots against a bag of 200 filled cells, gems and
/// gear mixed. The budget is 100 microseconds, as the root scene runs it every two seconds.
void gemHasNewOverAFullBag(benchmark::State& state) {
    Player player;
    player.server(Json::object({{"attr", Json::object({{"INTVALUE_BAG_SPACE", kFilledCells}})}}));
    const ItemList& bag = MainPlayerModel::getInstance().getBagItemList();
    for (int i = 0; bag.getItemCount() < kFilledCells; ++i) {
        // Every fourth cell a gem of one of the kinds and levels, the others gear.
        player.give(i % 4 == 0 ? 501 + 10 * (i / 4 % 4) + i / 16 % 9
                               : kFirstGear + i % kGearKinds + i / kGearKinds * kRankStep);
        if (i > 4 * kFilledCells) return state.SkipWithError("the bag does not fill");
    }
    if (Model_Gem_Mountiong::getInstance().slotConfig().size() != 10)
        return state.SkipWithError("no ten slots");

    size_t flagged = 0;
    for ([[maybe_unused]] auto round : state) {
        const std::vector<int> positions = Model_Gem_Mountiong::hasNew();
        flagged = positions.size();
        benchmark::DoNotOptimize(flagged);
    }
    state.counters["flagged"] = static_cast<double>(flagged);
}

}  // namespace

BENCHMARK(gemHasNewOverAFullBag)->Unit(benchmark::kMicrosecond);
