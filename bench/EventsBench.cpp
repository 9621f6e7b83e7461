#include <benchmark/benchmark.h>

#include "engine/render/OffScreen.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

/// Thirty event tabs, the information pages of the double experience, answered at once.
void thirtyTabs(Player& player) {
    Json tabs = Json::array();
    for (int id = 1; id <= 30; ++id) {
        tabs.push(Json::object({{"ListID", id},
                                {"CanShow", true},
                                {"ListItemName", "双倍经验"},
                                {"ModuleID", static_cast<int>(ModuleID::MODULE_ID_DOUBLE_EXP)},
                                {"Param", 0}}));
    }
    player.answer(
        "MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1",
        Json::object(
            {{"send", Json::array({"MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1", tabs})}}));
}

/// From the opener's call to the frame of thirty tabs drawn with its first page, the layouts loaded once
/// before. The budget is 8 ms.
void limitFrameOpensWarm(benchmark::State& state) {
    Player player;
    player.wait(1);
    thirtyTabs(player);
    player.open(PanelID::LimitActivityPanel);
    player.wait(0.5);
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        player.open(PanelID::LimitActivityPanel);
        player.settle();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("limitActivityView/tab_30")) return state.SkipWithError("the tabs did not come");
        player.closeAll();
        player.wait(0.1);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// A tap on a tab whose page was made before, to the drawn frame. The budget is 1 ms.
void limitFrameChoosesABuiltTab(benchmark::State& state) {
    Player player;
    player.wait(1);
    thirtyTabs(player);
    player.open(PanelID::LimitActivityPanel);
    player.wait(0.5);
    player.tap("limitActivityView/tab_2");
    player.wait(0.1);
    if (!player.isShown("limitActivityView/tab_2")) return state.SkipWithError("the tabs did not come");
    int tab = 1;
    for ([[maybe_unused]] auto round : state) {
        player.tap(tab == 1 ? "limitActivityView/tab_1" : "limitActivityView/tab_2");
        OffScreen::getInstance().drawToNothing();
        tab = 3 - tab;
    }
}

}  // namespace

BENCHMARK(limitFrameOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(limitFrameChoosesABuiltTab)->Unit(benchmark::kMillisecond);
