#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kLadder = "MODULE_ID_OFFICIAL_POSITION FUNC_SEND_BASE_CONFIG";
constexpr const char* kState = "MODULE_ID_OFFICIAL_POSITION FUNC_SEND_CHG_INFO";
constexpr const char* kTasks = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_BASE_INFO";
constexpr const char* kTaskState = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_CHG_INFO";

Json ladder(int positions) {
    Json list = Json::array();
    for (int number = 1; number <= positions; ++number)
        list.push(Json::object({{"positionLv", number}, {"minLv", std::max(6 * (number - 1), 1)}}));
    return Json::object({{"MaxLevel", 6 * positions}, {"InfoList", list}});
}

/// A ladder of that many positions, the player at level 14 with a bonus of five abilities, and twenty task
/// groups of five tasks that the window's own requests bring.
void stock(Player& player, int positions) {
    player.push(kLadder, ladder(positions));
    player.push(kState, Json::parse(R"({"currLevel": 14, "upgradeNextNeedExp": 1500, "plusAbility": [
        {"id": 1, "value": 1120}, {"id": 3, "value": 28}, {"id": 4, "value": 70}, {"id": 9, "value": 14},
        {"id": 10, "value": 42}, {"id": 11, "value": 14}, {"id": 12, "value": 42}]})"));
    Json groups = Json::array();
    Json states = Json::array();
    for (int group = 1; group <= 20; ++group) {
        Json tasks = Json::array();
        for (int id = 1; id <= 5; ++id) {
            tasks.push(Json::object({{"id", id},
                                     {"desp", fmt::format("累计完成{}次历练", 10 * id)},
                                     {"maxvalue", 10 * id},
                                     {"prizelist", Json::parse(R"([{"id": 141, "num": 20000}])")},
                                     {"addscore", 100 * id}}));
        }
        groups.push(Json::object({{"groupid", group}, {"tasklist", tasks}}));
        states.push(Json::object(
            {{"groupid", group},
             {"curtask",
              Json::object({{"id", 1 + group % 5}, {"btnflag", 1 + group % 3}, {"curvalue", group}})}}));
    }
    const auto answerWith = [&player](const char* request, const Json& reply) {
        player.answer(request, Json::object({{"send", Json::array({request, reply})}}));
    };
    answerWith(kTasks, groups);
    answerWith(kTaskState, states);
    player.answer(kState);
}

/// From the opening to the first frame, warm: the window draws what the cache holds and the tasks that come
/// in its first step. With `tap`, the window stands open and the tap that opens the view is timed.
void openAndDraw(benchmark::State& state, Player& player, PanelID panel, std::string_view tap,
                 std::string_view expected) {
    const auto prepare = [&] {
        player.closeAll();
        player.settle();
        if (tap.empty()) return;
        player.open(panel);
        player.settle();
    };
    const auto timed = [&] {
        tap.empty() ? player.open(panel) : player.tap(tap);
        player.settle();
        OffScreen::getInstance().drawToNothing();
    };
    prepare();
    timed();
    if (!player.isShown(expected)) return state.SkipWithError(fmt::format("no {}", expected).c_str());
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        timed();
    }
    state.SetLabel("target 4 ms");
}

/// The official position window with 60 positions and 20 task groups. The budget is 4 milliseconds.
void OfficerWindowOpensWith60PositionsAnd20Groups(benchmark::State& state) {
    Player player;
    stock(player, 60);
    openAndDraw(state, player, PanelID::OfficialPositionPanel, "", "task_5");
}

/// The overview of 120 positions, from the tap on its button. The budget is 4 milliseconds.
void OfficerPreviewOpensWith120Positions(benchmark::State& state) {
    Player player;
    stock(player, 120);
    openAndDraw(state, player, PanelID::OfficialPositionPanel, "btn_info", "position_120");
}

}  // namespace

BENCHMARK(OfficerWindowOpensWith60PositionsAnd20Groups)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OfficerPreviewOpensWith120Positions)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
