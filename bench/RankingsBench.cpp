#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "app/views/common/lists/StripedList.h"
#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kRankRows = 1000;
constexpr int kWars = 40;
constexpr int kMostSteps = 10;
constexpr int kRankTypes = 7;

Json rankRows() {
    Json rows = Json::array();
    for (int place = 1; place <= kRankRows; ++place) {
        rows.push(Json::object({{"RankIndex", place},
                                {"CharName", fmt::format("云游客{}", place)},
                                {"Job", 1 + place % 3},
                                {"GuildName", place % 4 ? "听雪楼" : ""},
                                {"RankValue", 900000 - place},
                                {"ValueName", fmt::format("{}", 900000 - place)}}));
    }
    return rows;
}

/// The leaderboard with one type, whose every query is answered with a thousand rows.
void prepareLeaderBoard(Player& player) {
    player.push("MODULE_ID_UI FUN_PLAYE_SORT_LIST", Json::parse(R"([[{"id": 5, "name": "战力榜"}], []])"));
    const Json reply = Json::object({{"RankType", 5}, {"RankVersion", 1}, {"RankInfoVec", rankRows()}});
    player.answer("CM_RANKING_QUERY", Json::object({{"send", Json::array({"SM_RANKING_QUERY", reply})}}));
}

constexpr std::string_view kFirstName = "云游客1";

/// Steps and draws until the first place stands; false when it never does.
bool drawUntilShown(Player& player) {
    for (int steps = 0; steps < kMostSteps; ++steps) {
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        if (player.showsText(kFirstName)) return true;
    }
    return false;
}

/// From the opening to the first frame that shows the thousand rows, their reply read. Budget 4 ms.
void RankingOfAThousandRowsOpens(benchmark::State& state) {
    Player player;
    prepareLeaderBoard(player);
    for ([[maybe_unused]] auto opening : state) {
        player.open(PanelID::LeaderBoardPanel);
        if (!drawUntilShown(player)) return state.SkipWithError("no rows shown");
        state.PauseTiming();
        player.closeAll();
        player.settle();
        state.ResumeTiming();
    }
    state.SetLabel("target 4 ms");
}

/// A frame of the whole client over the thousand rows, still (0) or scrolling by ten points (1). The scroll
/// costs the difference, whose budget is 0.05 ms.
void RankingOfAThousandRowsScrollsAFrame(benchmark::State& state) {
    Player player;
    prepareLeaderBoard(player);
    player.open(PanelID::LeaderBoardPanel);
    player.settle();
    StripedList* list = nullptr;
    for (const Ref<Node>& child : player.find("node_rows").getChildren())
        list = list ? list : dynamic_cast<StripedList*>(child.get());
    if (!list || !player.showsText(kFirstName)) return state.SkipWithError("no rows shown");
    list->scrollToCell(kRankRows - 1);
    const Vec2 end = list->getScrollOffset();
    constexpr int kTravel = 2000;
    int travelled = 0;
    const bool scrolls = state.range(0) != 0;
    for ([[maybe_unused]] auto frame : state) {
        travelled = (travelled + 10) % (2 * kTravel);
        if (scrolls) list->scrollTo(end - Vec2{0, static_cast<float>(std::abs(travelled - kTravel))});
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    state.SetLabel("target: 50 us more when scrolling");
}

Json warEntries() {
    constexpr int kModules[] = {1119, 1121, 1113, 1118, 1120};
    Json entries = Json::array();
    for (int n = 1; n <= kWars; ++n) {
        entries.push(Json::object({{"ListItemID", n},
                                   {"ListItemName", fmt::format("跨服征战{}", n)},
                                   {"ModuleID", kModules[n % 5]},
                                   {"NeedLevel", 40},
                                   {"IconID", 5829 + n % 5},
                                   {"QualityLv", n % 5},
                                   {"HotFlag", n % 7 == 0 ? 1 : 0}}));
    }
    return entries;
}

Json warChanges(int round) {
    Json changes = Json::array();
    for (int n = 1; n <= kWars; ++n) {
        Json change = Json::object({{"ListItemID", n}, {"HideFlag", 0}});
        if (n % 3 == 0)
            change.set("lefttime", 3600 + n + round % 60);
        else
            change.set("PlusInfo", fmt::format("状态：<font color='#3cdc3c'>第{}轮</font>", round % 9));
        changes.push(change);
    }
    return changes;
}

/// The list of 40 wars redrawn on a change that arrives on the game link, to the drawn frame. Budget 2 ms.
void CrossWarListRedrawOfForty(benchmark::State& state) {
    Player player;
    constexpr const char* kBase = "MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_BASECONFIG";
    constexpr const char* kChanges = "MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_CHGINFO";
    player.answer(kBase, Json::object({{"send", Json::array({kBase, warEntries()})}}));
    player.answer(kChanges, Json::object({{"send", Json::array({kChanges, warChanges(0)})}}));
    player.open(PanelID::JumpAreaLimitActivityPanel, Json::object({{"frameID", 1}}));
    player.settle();
    if (!player.isShown(fmt::format("war_{}", kWars - 1)))
        return state.SkipWithError("the wars are not listed");
    int round = 0;
    for ([[maybe_unused]] auto redraw : state) {
        const auto change = sandbox::Outgoing::parse(kChanges, warChanges(++round));
        player.servers().session().send(change.id, change.message);
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        player.settle();
        state.ResumeTiming();
    }
    state.SetLabel("target 2 ms");
}

/// The stand-in server answering the leaderboard's seven rankings of 100 rows from its scenario, as one
/// opening asks them. It shares the opening's frame with the view, so its budget is 2 ms.
void SandboxAnswersSevenRankings(benchmark::State& state) {
    Player player;
    sandbox::Session& session = player.servers().session();
    for ([[maybe_unused]] auto opening : state) {
        for (int type = 1; type <= kRankTypes; ++type) {
            if (!session.raise("CM_RANKING_QUERY", Json::object({{"RankType", type}})))
                return state.SkipWithError("a ranking went unanswered");
        }
        state.PauseTiming();
        player.settle();
        state.ResumeTiming();
    }
    state.SetLabel("target 2 ms");
}

}  // namespace

BENCHMARK(SandboxAnswersSevenRankings)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingOfAThousandRowsOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingOfAThousandRowsScrollsAFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrossWarListRedrawOfForty)->Unit(benchmark::kMillisecond);
