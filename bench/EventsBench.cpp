#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "engine/widgets/ListView.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kFlowerRows = 200;
constexpr int kLots = 40;
constexpr int kFlowerTab = 23;
constexpr int kAuctionTab = 27;
constexpr const char* kFlowerRanking = "MODULE_ID_ACTIVITY_FLOWER FUN_RANK_DATA";
constexpr const char* kAuctionBase = "MODULE_ID_ALLAREA_AUCTION FUNC_ID_SEND_BASECONFIG";
constexpr const char* kAuctionChange = "MODULE_ID_ALLAREA_AUCTION FUNC_ID_SEND_CHANGEINFO";

/// Queued on the game link, so that the client reads it on the next step.
void queue(Player& player, const char* name, const Json& content) {
    const auto message = sandbox::Outgoing::parse(name, content);
    player.servers().session().send(message.id, message.message);
}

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

/// The flowers sent, `kFlowerRows` players of the realm; `round` moves the scores.
Json flowerRanking(int round) {
    Json rows = Json::array();
    for (int place = 1; place <= kFlowerRows; ++place) {
        rows.push(Json::object({{"idx", place},
                                {"rolename", fmt::format("折花客{}", place)},
                                {"job", 1 + place % 3},
                                {"areaname", fmt::format("S{} 落英", 1 + place % 9)},
                                {"score", 99000 - 17 * place + round}}));
    }
    return Json::object({{"rankid", 1}, {"myrank", 7}, {"orderlist", rows}});
}

/// A flower ranking of 200 rows, from its arrival on the game link to the drawn frame of the page that it
/// fills. The budget is 4 ms.
void limitFlowerRankingFillsTwoHundredRows(benchmark::State& state) {
    Player player;
    player.open(PanelID::LimitActivityPanel, Json::object({{"frameID", kFlowerTab}}));
    player.settle();
    int round = 0;
    for ([[maybe_unused]] auto fill : state) {
        state.PauseTiming();
        queue(player, kFlowerRanking, flowerRanking(++round));
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    if (player.find<ListView>("list_rank_1").getItemCount() != kFlowerRows)
        state.SkipWithError("the ranking was not drawn");
    state.SetLabel("target 4 ms");
}

/// One batch of `kLots` lots, and their bids after `round` raises.
Json auctionBase() {
    Json lots = Json::array();
    for (int id = 1; id <= kLots; ++id) {
        lots.push(Json::object({{"id", id},
                                {"biditem", Json::array({Json::object({{"id", 196}, {"num", 1}}),
                                                         Json::object({{"id", 720}, {"num", 10 + id}})})}}));
    }
    return Json::object(
        {{"ActivityDesc", "全服竞拍"},
         {"TimeDesc", "竞价两日"},
         {"AuctionItemList", Json::array({Json::object({{"auctionID", 1}, {"itemList", lots}})})}});
}

Json auctionChange(int round) {
    Json info = Json::array();
    for (int id = 1; id <= kLots; ++id) {
        info.push(Json::object({{"ownername", id % 2 ? "慕容惊鸿" : "独孤问天"},
                                {"curryb", 1000 + 10 * (id + round)},
                                {"status", 1}}));
    }
    return Json::object(
        {{"CurrStatus", 1}, {"LeftSeconds", 86400}, {"CurrAuctionID", 1}, {"AuctionInfo", info}});
}

/// The auction's change of 40 lots, from its arrival on the game link to the redrawn frame. The budget is
/// 4 ms.
void limitAuctionRedrawsFortyLots(benchmark::State& state) {
    Player player;
    player.answer(kAuctionBase, Json::object({{"send", Json::array({kAuctionBase, auctionBase()})}}));
    player.answer(kAuctionChange, Json::object({{"send", Json::array({kAuctionChange, auctionChange(0)})}}));
    player.open(PanelID::LimitActivityPanel, Json::object({{"frameID", kAuctionTab}}));
    player.settle();
    if (!player.isShown("lot_1/btn_bid")) return state.SkipWithError("the lots are not listed");
    int round = 0;
    for ([[maybe_unused]] auto redraw : state) {
        state.PauseTiming();
        queue(player, kAuctionChange, auctionChange(++round));
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    if (player.find<ListView>("list_lots").getItemCount() != kLots) state.SkipWithError("the lots were lost");
    state.SetLabel("target 4 ms");
}

}  // namespace

BENCHMARK(limitFrameOpensWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(limitFrameChoosesABuiltTab)->Unit(benchmark::kMillisecond);
BENCHMARK(limitFlowerRankingFillsTwoHundredRows)->Unit(benchmark::kMillisecond);
BENCHMARK(limitAuctionRedrawsFortyLots)->Unit(benchmark::kMillisecond);
