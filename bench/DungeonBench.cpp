#include <benchmark/benchmark.h>

#include <algorithm>

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/dungeons/singleCopy/Dialog_SingleCopy.h"
#include "app/views/dungeons/singleCopy/View_SingleCopy.h"
#include "app/views/dungeons/tower/View_EndlessFightIn.h"
#include "app/views/stage/UIRootView.h"
#include "engine/render/OffScreen.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kChapters = 30, kStages = 8;

/// Thirty chapters of eight stages, all open, sent as the server sends them: one reply a chapter.
void thirtyChapters(Player& player) {
    Json sends = Json::array();
    for (int idx = 1; idx <= kChapters; ++idx) {
        Json stages = Json::array();
        for (int p = 1; p <= kStages; ++p) {
            stages.push(Json::object({{"copyid", idx * 100 + p},
                                      {"needlvtype", 1},
                                      {"needlv", 1},
                                      {"maxstar", 3},
                                      {"physical", 6},
                                      {"awards", Json::parse(R"([{"id": 141, "num": 1000}])")}}));
        }
        const Json boxes = Json::parse(R"([{"idx": 1, "starcount": 8, "items": [{"id": 141, "num": 5000}]},
            {"idx": 2, "starcount": 16, "items": [{"id": 142, "num": 20}]},
            {"idx": 3, "starcount": 24, "items": [{"id": 142, "num": 40}]}])");
        sends.push(Json::array(
            {"MODULE_ID_SINGLECOPY FUNC_CONFIGINFO", Json::object({{"idx", idx},
                                                                   {"total", kChapters},
                                                                   {"name", fmt::format("远征第{}章", idx)},
                                                                   {"needlvtype", 1},
                                                                   {"needlv", 1},
                                                                   {"copyinfos", stages},
                                                                   {"awards", boxes},
                                                                   {"pitphysical", 12},
                                                                   {"pititemid", 474},
                                                                   {"pitneednum", 1},
                                                                   {"totalStars", kChapters * 3}})}));
    }
    player.answer("MODULE_ID_SINGLECOPY FUNC_CONFIGINFO", Json::object({{"send", sends}}));
}

/// From the opener's call to the first drawn frame, with the layouts loaded once before. The budget is 8
/// milliseconds for every screen of the dungeons; with thirty chapters of eight stages (sixty list items,
/// thirty abyss cards), 6 milliseconds for the dungeon screen.
void opensWarm(benchmark::State& state, PanelID panel, const char* shown, bool thirty = false) {
    Player player;
    if (thirty) thirtyChapters(player);
    player.open(panel);
    player.wait(1);
    player.closeAll();
    player.step(2);
    for ([[maybe_unused]] auto round : state) {
        Features::getInstance().opener(panel)({});
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown(shown)) return state.SkipWithError("the screen did not open");
        player.closeAll();
        player.step(2);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// The fight's result, from the end reply to its first drawn frame. Budget 8 milliseconds.
void resultOpensWarm(benchmark::State& state) {
    Player player;
    const Json result = Json::parse(R"({"success": true, "starcount": 3, "gifts": [{"id": 141, "num": 5},
        {"id": 141, "num": 7}, {"id": 406, "num": 1}, {"id": 143, "num": 1}, {"id": 156, "num": 1}]})");
    Dialog_SingleCopy::show(result);
    player.wait(0.5);
    player.closeAll();
    player.step(2);
    for ([[maybe_unused]] auto round : state) {
        Dialog_SingleCopy::show(result);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("btn_Exit")) return state.SkipWithError("the dialog did not open");
        player.closeAll();
        player.step(2);
        state.ResumeTiming();
    }
}

/// The boss banner, from its push to its first drawn frame. Budget 8 milliseconds.
void bossBannerOpensWarm(benchmark::State& state) {
    Player player;
    const auto show = [&player] {
        player.push("MODULE_ID_SINGLECOPY FUNC_PIT_BOSS_TIPSHOW", Json::object({{"effectid", 2}}));
    };
    show();
    player.wait(5);
    for ([[maybe_unused]] auto round : state) {
        show();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("ScShowAni")) return state.SkipWithError("the banner did not show");
        player.wait(5);
        state.ResumeTiming();
    }
}

/// One frame while a chapter of eight stages unfolds and the one before folds, among thirty chapters. The
/// budget is 0.2 milliseconds for the frame's update, as the store's countdown frames are measured; drawing
/// the scene is not counted. Each chapter in turn, so the frames cross the whole list.
void unfoldingFrame(benchmark::State& state) {
    Player player;
    thirtyChapters(player);
    player.open(PanelID::SingleCopyPanel);
    player.wait(1);
    auto& screen = player.find<View_SingleCopy>("View_SingleCopy");
    const auto& list = player.find<ListView>("listview_copy");
    int chapter = 0;
    for ([[maybe_unused]] auto round : state) {
        if (list.isTouchEnabled()) {
            state.PauseTiming();
            chapter = chapter % kChapters + 1;
            screen.open_mainCopy(2 * chapter, true);
            state.ResumeTiming();
        }
        player.step();
    }
    if (chapter == 0) state.SkipWithError("no chapter unfolded");
    state.counters["chapters"] = chapter;
}

/// The tower's strip of the sandbox's 200 levels, from its creation to the first drawn frame, with the
/// tower's information at hand. Budget 3 milliseconds.
void towerStripOpensWarm(benchmark::State& state) {
    Player player;
    UIRootView::addGeneralView(View_EndlessFightIn::create());
    player.wait(1);
    player.closeAll();
    player.step(2);
    for ([[maybe_unused]] auto round : state) {
        UIRootView::addGeneralView(View_EndlessFightIn::create());
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("strip")) return state.SkipWithError("the strip did not open");
        player.closeAll();
        player.step(2);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// A frame of the tower's strip of 200 levels while it is dragged: the strip moves 24 points (a brisk drag
/// at 60 frames a second), from one end to the other and back, and the frame's update follows. Budget 0.05
/// milliseconds; drawing the scene is not counted, as for the unfolding chapters.
void towerStripScrollFrame(benchmark::State& state) {
    constexpr float kDragStep = 24;
    Player player;
    UIRootView::addGeneralView(View_EndlessFightIn::create());
    player.wait(1);
    auto& strip = player.find<ScrollView>("strip");
    const float end = strip.getMaxScrollOffset().x;
    if (end <= 0) return state.SkipWithError("the strip does not scroll");
    float offset = strip.getScrollOffset().x;
    float direction = 1;
    for ([[maybe_unused]] auto round : state) {
        offset += direction * kDragStep;
        if (offset >= end || offset <= 0) {
            offset = std::clamp(offset, 0.0F, end);
            direction = -direction;
        }
        strip.scrollTo({offset, 0});
        player.step();
    }
    state.counters["strip_points"] = end;
}

/// A frame of the exercise room while its idle fight runs: the player's figure lunging at the stage's
/// monster, the career's effects and the yield's items jumping into the gain panel, whose icons flash as they
/// land. The frame's update is timed, as for the strips; the 3-second poll falls in some of the frames.
/// Budget 0.1 milliseconds.
void exerciseRoomFrame(benchmark::State& state) {
    Player player;
    player.open(PanelID::ExercisePanel);
    player.wait(4);
    if (!player.find("Node_FlyRes").getChildByName("GainItemAni_Node_Monster_Res_141"))
        return state.SkipWithError("no item flies");
    for ([[maybe_unused]] auto round : state) player.step();
}

/// The exercise room from its opener to the frame that shows the chapter's strip, the yield and the fighting
/// figures, which the replies to its opening requests draw. Budget 8 milliseconds.
void exerciseRoomFilled(benchmark::State& state) {
    Player player;
    player.open(PanelID::ExercisePanel);
    player.wait(1);
    player.closeAll();
    player.step(2);
    for ([[maybe_unused]] auto round : state) {
        Features::getInstance().opener(PanelID::ExercisePanel)({});
        player.step(2);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("stage_5") || !player.isShown("Node_Hero_1"))
            return state.SkipWithError("the room was not drawn");
        player.closeAll();
        player.step(2);
        player.forgetSent();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(exerciseRoomFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(exerciseRoomFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(opensWarm, exerciseRoom, PanelID::ExercisePanel, "TrainingHouseView")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(towerStripScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(opensWarm, dungeon, PanelID::SingleCopyPanel, "listview_copy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, abyss, PanelID::SingleCopyPitPanel, "View_SingleCopy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, secretMap, PanelID::HideMapPanel, "tab_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, teamDungeons, PanelID::GroupCopyPanel, "View_groupCopy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, tower, PanelID::EndlessFightInPanel, "TowerView")->Unit(benchmark::kMillisecond);
BENCHMARK(towerStripOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(resultOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(bossBannerOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, thirtyChapters, PanelID::SingleCopyPanel, "chapter_30", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(unfoldingFrame)->Unit(benchmark::kMicrosecond);
