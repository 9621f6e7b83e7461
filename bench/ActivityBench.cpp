#include <benchmark/benchmark.h>

#include "engine/render/OffScreen.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

/// `rows` shown single copies on the daily tab, each counting `lefttime` seconds to its refresh.
void listOf(Player& player, int rows, double lefttime) {
    Json daily = Json::array(), changes = Json::array();
    for (int id = 1; id <= rows; ++id) {
        daily.push(Json::object({{"ListItemID", id},
                                 {"ModuleID", ModuleID::MODULE_ID_ACTIVITY_SINGLECOPY},
                                 {"Param", 1},
                                 {"ListItemName", "天降鸿福"},
                                 {"IconID", 5801},
                                 {"QualityLv", 2},
                                 {"NeedLevel", 10}}));
        changes.push(Json::object(
            {{"ListItemID", id}, {"PlusInfo", "今日剩余2次"}, {"HideFlag", 0}, {"lefttime", lefttime}}));
    }
    const Json tabs = Json::array({daily, Json::array(), Json::array()});
    const Json change = Json::array({changes, Json::array(), Json::array()});
    player.push("MODULE_ID_ACTIVITY_CENTER SEND_BASECONFIG", tabs.dump());
    player.push("MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO", change.dump());
    player.answer(
        "MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO",
        Json::object({{"send", Json::array({"MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO", change})}}));
}

/// From the opener's call to the first drawn frame, with the layouts loaded once before. The budget is 8 ms.
void opensWarm(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.open(PanelID::ActivityPanel);
    player.wait(0.5);
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        player.open(PanelID::ActivityPanel);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("ActivityCenterView")) return state.SkipWithError("the centre did not open");
        player.closeAll();
        player.wait(0.1);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// A tap on the tab of sixty rows, to the drawn frame: the walk reuses its lines and refills the kept page.
/// The budget is 2 ms.
void sixtyRowTabWalk(benchmark::State& state) {
    Player player;
    player.wait(1);
    listOf(player, 60, 0);
    player.open(PanelID::ActivityPanel);
    player.wait(0.5);
    if (!player.isShown("ActivityCenterView/activity_60")) return state.SkipWithError("the list is not full");
    for ([[maybe_unused]] auto round : state) {
        player.tap("ActivityCenterView/Button_1");
        OffScreen::getInstance().drawToNothing();
    }
}

/// A second of frames with thirty cells counting down, against none: the difference over 60 frames is what
/// the countdowns cost, 30 µs a frame at most.
void secondOfCellCountdowns(benchmark::State& state) {
    Player player;
    player.wait(1);
    listOf(player, 30, state.range(0) ? 90000 : 0);
    player.open(PanelID::ActivityPanel);
    player.wait(0.5);
    if (!player.isShown("ActivityCenterView/activity_30")) return state.SkipWithError("the list is not full");
    for ([[maybe_unused]] auto round : state) player.wait(1);
}

}  // namespace

BENCHMARK(opensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(sixtyRowTabWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(secondOfCellCountdowns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
