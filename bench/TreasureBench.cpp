#include <benchmark/benchmark.h>

#include "app/Game_UserDefault.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kCells = 108;

/// A tap on the draw storage's tab to its first frame, its 108 cells full: the page is built each time. The
/// budget is 3 milliseconds.
void drawStorageOfAHundredAndEightFirstFrame(benchmark::State& state) {
    Player player;
    player.server(Json::object({{"attr", Json::object({{"INTVALUE_EQUIPDRAW_STORAGE_SPACE", kCells}})}}));
    for (int piece = 0; piece < kCells; ++piece) {
        player.server(Json::parse(R"({"give": [{"item": 36101, "to": "draw"}]})"));
    }
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        player.open(PanelID::ShenzhuangPanel);
        player.settle();
        state.ResumeTiming();
        player.tap("tab_4");
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        if (!player.isShown("cell_0/Image_Quality")) return state.SkipWithError("the storage was not drawn");
        player.closeAll();
        player.settle();
        state.ResumeTiming();
    }
}

/// One frame of the secret treasure's tab, idle (0) or while the dial turns (1). A turn's stepping costs at
/// most 20 microseconds a frame more than none.
void secretTreasureFrame(benchmark::State& state) {
    Player player;
    Game_UserDefault::set("turnTable_skipAni", false);
    player.answer("MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE FUN_DRAW_ITEMS");
    player.open(PanelID::ShenzhuangPanel);
    player.tap("tab_2");
    player.wait(0.2);
    if (state.range(0) == 1) player.tap("btn_turn");
    for ([[maybe_unused]] auto round : state) player.step();
}

}  // namespace

BENCHMARK(drawStorageOfAHundredAndEightFirstFrame)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(secretTreasureFrame)->Arg(0)->Arg(1)->Iterations(150)->Unit(benchmark::kMicrosecond);
