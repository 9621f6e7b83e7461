#include <benchmark/benchmark.h>

#include "app/views/guild/guildActivity/Dlg_SelectBiaoche.h"
#include "bench/Allocations.h"
#include "engine/render/OffScreen.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

/// A boss configuration of ten stages, and a ranking of a hundred members for every boss information.
void answerTenStages(Player& player) {
    Json stages = Json::array();
    for (int i = 1; i <= 10; ++i) {
        Json awards = Json::array();
        for (int rank = 0; rank < 100; ++rank)
            awards.push(Json::array({Json::object({{"id", 143}, {"num", 200 - rank}})}));
        stages.push(Json::object(
            {{"idx", i},
             {"name", "首领" + std::to_string(i)},
             {"feature", i},
             {"awards", awards},
             {"dropshowlist", Json::array({Json::object({{"id", 406}}), Json::object({{"id", 143}})})}}));
    }
    Json ranking = Json::array();
    for (int rank = 0; rank < 100; ++rank)
        ranking.push(Json::object(
            {{"name", "同袍" + std::to_string(rank)}, {"score", 100000 - rank}, {"percent", 100 - rank}}));
    player.push("MODULE_ID_GUILD_BOSS FUN_BASE_INFO",
                Json::object({{"monlist", stages}, {"boxitems", Json::array()}}));
    player.answer(
        "MODULE_ID_GUILD_BOSS FUN_MON_INFO",
        Json::object(
            {{"send", Json::array({"MODULE_ID_GUILD_BOSS FUN_MON_INFO",
                                   Json::object({{"idx", 1}, {"hp", 50}, {"sortinfo", ranking}})})}}));
}

/// From the opener's call to the first drawn frame, layouts loaded once before: the guild boss page with ten
/// stages and a hundred-row ranking, and the personal escort's rules and choice. The budget is 8
/// milliseconds.
void opensWarm(benchmark::State& state, PanelID panel, int frame) {
    Player player;
    player.wait(1);
    if (panel == PanelID::GuildView) answerTenStages(player);
    const Json request = Json::object({{"frameID", frame}});
    player.open(panel, request);
    player.wait(1);
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        player.open(panel, request);
        player.settle();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown(panel == PanelID::GuildView ? "stage_10" : "panel"))
            return state.SkipWithError("the page did not open");
        player.closeAll();
        player.wait(0.1);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// The hundred-row ranking of the shown boss opens, to its first frame. The budget is 8 milliseconds.
void bossLeaderboardOpens(benchmark::State& state) {
    Player player;
    player.wait(1);
    answerTenStages(player);
    player.open(PanelID::GuildView,
                Json::object({{"frameID", static_cast<int>(RelateFrameID::GuildBossID)}}));
    player.wait(1);
    for ([[maybe_unused]] auto round : state) {
        player.tap("btn_viewAll");
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown("list_lead")) return state.SkipWithError("the ranking did not open");
        player.tap("leadBoard/panel/btn_close");
        player.settle();
        state.ResumeTiming();
    }
}

/// One frame of the guild cart's choice, idle (0) or while its strip spins (1). The spin costs at most 20
/// microseconds a frame more than none.
void cartStripFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.open(PanelID::GuildBiaoChePanel);
    player.wait(3);
    if (state.range(0) == 1)
        player.push("MODULE_ID_GUILD_BIAOCHE FUNC_ID_SEND_CHGINFO",
                    Json::object({{"currChooseID", 3}, {"refreshNeedYB", 50}}));
    for ([[maybe_unused]] auto round : state) player.step();
}

/// New calls a frame with the guild window on the tree (0) or on the farm with its count-downs (1), between
/// their ticks. The farm's eight count-downs allocate nothing in a steady frame.
void farmSteadyFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    const auto frame = state.range(0) == 1 ? RelateFrameID::GuildFarm : RelateFrameID::GuildTree;
    player.open(PanelID::GuildView, Json::object({{"frameID", static_cast<int>(frame)}}));
    player.wait(2.1);
    int64_t allocations = 0;
    int frames = 0;
    for ([[maybe_unused]] auto round : state) {
        // The ticks fall on whole seconds; the frames between them are the steady ones.
        state.PauseTiming();
        player.step(3);
        state.ResumeTiming();
        const int64_t before = allocationCount();
        player.step();
        allocations += allocationCount() - before;
        ++frames;
        state.PauseTiming();
        player.step(56);
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations) / frames;
}

}  // namespace

BENCHMARK_CAPTURE(opensWarm, bossTenStages, PanelID::GuildView, static_cast<int>(RelateFrameID::GuildBossID))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, dartCartRules, PanelID::PlayerDartCartPanel, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, dartCartChoice, PanelID::PlayerDartCartPanel, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(bossLeaderboardOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(cartStripFrame)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(farmSteadyFrame)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMicrosecond);
