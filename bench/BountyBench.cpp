#include <benchmark/benchmark.h>

#include "app/views/activities/bounty/ActivityYBOfferRewardView.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kConfig = "MODULE_ID_ITEM_EXCHANGE_YB FUN_BASE_INFO";
/// Items of the static data, each asked for by one row.
constexpr int kNeeds[] = {406, 407, 408,  481,  6027, 7323, 7321, 750,
                          242, 725, 7320, 7299, 6031, 6033, 6002, 9300};

/// The ingot page's group of sixteen rows, 100 of its item a time.
Json sixteenRows() {
    Json rows = Json::array();
    int id = 0;
    for (const int need : kNeeds) {
        rows.push(Json::object({{"id", ++id},
                                {"needitemid", need},
                                {"needitemnum", 100},
                                {"exchangeitemid", 142},
                                {"exchangeitemnum", 10 * id}}));
    }
    return Json::array(
        {Json::object({{"exchangeType", 1}, {"ruleDesc", "上交悬赏道具换取元宝"}, {"exchangeInfo", rows}})});
}

/// An item that a row asks for comes into the bag, and the page rebuilds its sixteen rows, sorted again, to
/// the drawn frame. The budget is 1 millisecond.
void BountyPageRebuildsSixteenRows(benchmark::State& state) {
    Player player;
    player.answer(kConfig, Json::object({{"send", Json::array({kConfig, sixteenRows()})}}));
    for (size_t i = 0; i < std::size(kNeeds); i += 2) player.give(kNeeds[i], 150);
    player.open(PanelID::OpenServerYBRewardPanel,
                Json::object({{"frameID", ActivityYBOfferRewardView::FIRST_YB_EXCHANGE}}));
    player.settle();
    if (!player.isShown("ListView_Exchange/row_16")) return state.SkipWithError("the rows are not listed");
    OffScreen::getInstance().drawToNothing();
    size_t round = 0;
    for ([[maybe_unused]] auto rebuild : state) {
        state.PauseTiming();
        // Queued on the game link, so that the client reads it on the timed step; in turn each row's item
        // reaches or leaves one exchange, so that the order changes.
        const int need = kNeeds[round % std::size(kNeeds)];
        const int64_t count = round / std::size(kNeeds) % 2 == 0 ? 100 : -100;
        ++round;
        sandbox::Bag& bag = player.servers().session().get<sandbox::Bag>();
        if (count > 0)
            bag.give(need, count);
        else
            bag.take(Json::array({Json::object({{"item", need}, {"count", -count}})}));
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    if (!player.isShown("ListView_Exchange/row_16")) state.SkipWithError("the rows were not kept");
    state.SetLabel("target 1 ms");
}

}  // namespace

BENCHMARK(BountyPageRebuildsSixteenRows)->Iterations(320)->Unit(benchmark::kMicrosecond);
