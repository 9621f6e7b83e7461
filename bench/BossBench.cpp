#include <benchmark/benchmark.h>

#include <chrono>

#include <fmt/core.h>

#include "app/views/bosses/allBoss/AllBossView.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

struct Tab {
    int id;
    int mainTab;
};

/// The boss frame's eight pages, in the order of their tabs, and under which main tab each lies.
constexpr Tab kTabs[] = {{1, 1}, {4, 1}, {5, 1}, {2, 1}, {3, 2}, {6, 2}, {7, 2}, {8, 2}};

/// Every tab open to the player, so that each tap shows its page.
Json openTabs() {
    Json list = Json::array();
    for (const Tab& tab : kTabs) {
        list.push(Json::object(
            {{"id", tab.id}, {"type", tab.mainTab}, {"desp", fmt::format("首领{}", tab.id)}, {"needlv", 0}}));
    }
    return Json::object({{"PanelList", list}});
}

void show(Player& player, const Tab& tab) {
    const AllBossView& frame = *AllBossView::getInstance();
    if (frame.curMainTabIdx() != tab.mainTab) player.tap(fmt::format("tab_main_{}", tab.mainTab));
    player.tap(fmt::format("tab_{}", tab.id));
}

/// From the tap on a sub tab (and on its main tab, when the page lies under the other) to the first drawn
/// frame, once all eight pages are built. Budget 1 millisecond.
void switchingBuiltPages(benchmark::State& state) {
    Player player;
    player.push("MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL FUNC_BASE_CONFIG", openTabs());
    player.open(PanelID::BossActivityComposePanel);
    player.wait(1);
    for (const Tab& tab : kTabs) {
        show(player, tab);
        player.wait(0.5);
        if (!AllBossView::getInstance()->page(tab.id)) return state.SkipWithError("a page was not built");
    }
    size_t next = 0;
    for ([[maybe_unused]] auto round : state) {
        const Tab& tab = kTabs[next];
        show(player, tab);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (AllBossView::getInstance()->curTabId() != tab.id)
            return state.SkipWithError("the tab did not switch");
        player.step();
        next = (next + 1) % std::size(kTabs);
        state.ResumeTiming();
    }
}

/// The frame in which the world bosses' page ticks, with `state.range(0)` rows counting down. The tick over
/// 40 rows costs under 30 microseconds more than a frame over none. Each round steps the clock a frame at a
/// time and reports the frame in which the first row's time changed; without rows, any one frame.
void tickOfWorldBossCountdowns(benchmark::State& state) {
    // Far off, so that no row reaches its end in the rounds: a refreshed row stops changing.
    constexpr int64_t kMonth = 30 * 86400;
    Player player;
    Json bosses = Json::array();
    Json changes = Json::array();
    for (int n = 1; n <= state.range(0); ++n) {
        bosses.push(Json::object({{"ID", 900 + n},
                                  {"ShowName", fmt::format("苍岭妖王{}", n)},
                                  {"NeedLv", 40},
                                  {"MapDesc", "苍松岭·东坡"},
                                  {"BossPic", 1 + n % 10},
                                  {"PrizeList", Json::parse(R"([{"ItemID": 195}, {"ItemID": 406}])")}}));
        changes.push(Json::object({{"ID", 900 + n}, {"LeftTime", kMonth + 60 * n}}));
    }
    const auto answer = [&player](const char* request, const Json& reply) {
        player.answer(request, Json::object({{"send", Json::array({request, reply})}}));
    };
    answer("MODULE_ID_ACTIVITY_BOSSTIMER COMMON_WORLDBOSS_LIST", bosses);
    answer("MODULE_ID_ACTIVITY_BOSSTIMER COMMON_WORLDBOSS_CHGINFO", changes);
    player.open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 4}}));
    player.wait(1);
    const bool rows = state.range(0) > 0;
    if (!player.isShown("page_4") || (rows && !player.isShown("page_4/row_1/lab_status")))
        return state.SkipWithError("the world bosses are not listed");

    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto round : state) {
        const std::string before = rows ? player.text("page_4/row_1/lab_status") : std::string();
        for (int frames = 0;; ++frames) {
            if (frames > 120) return state.SkipWithError("the rows do not count down");
            const Clock::time_point start = Clock::now();
            player.step();
            const std::chrono::duration<double> took = Clock::now() - start;
            if (!rows || player.text("page_4/row_1/lab_status") != before) {
                state.SetIterationTime(took.count());
                break;
            }
        }
    }
}

}  // namespace

BENCHMARK(switchingBuiltPages)->Unit(benchmark::kMillisecond);
BENCHMARK(tickOfWorldBossCountdowns)
    ->Arg(0)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
