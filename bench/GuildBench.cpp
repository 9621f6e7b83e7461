/*
 * Measures how long the guild window takes to open on each of its pages and to take in full lists
 * of guilds, members, stored items and goods. Each benchmark builds its own Player, brings the
 * world to a steady state with waits, and then opens the window through openAt or feeds it
 * messages built by opResult and pieces. Preparation stays outside the loop or between PauseTiming
 * and ResumeTiming. Checks on the view or the model turn a run into an error if the expected
 * content did not appear, so that an empty window cannot pass as a fast one.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "app/views/guild/roleRelated/GuildListView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "core/MainPlayerModel.h"
#include "engine/render/OffScreen.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "protocol/SocialEnums.h"
#include "tests/harness/Player.h"

namespace {

// Rows pick from these IDs by index modulo the array's size, so the list repeats every ten rows:
// row 23 takes index 3, which is 137.
constexpr int kGoods[] = {406, 407, 408, 137, 242, 101, 122, 452, 1001, 1003};

/// Without a frame the window opens at the members.
void openAt(Player& player, std::optional<RelateFrameID> frame) {
    Json request = Json::object();
    // An empty optional leaves the key out altogether instead of sending a zero.
    if (frame) request.set("frameID", static_cast<int>(*frame));
    player.open(PanelID::GuildView, request);
}

Json opResult(GuildOpCode op, Json fields) {
    fields.set("OpID", static_cast<int>(op));
    fields.set("Res", static_cast<int>(GuildOpResCode::RES_SUCCESS));
    return fields;
}

/// From the opener's call to the first drawn frame, with the layouts loaded once before. The budget is 8
/// milliseconds for every page of the window. The character leads a guild.
void opensWarm(benchmark::State& state, std::optional<RelateFrameID> frame) {
    Player player;
    player.wait(1);
    openAt(player, frame);
    // The wait lets the first opening run its course before the window is closed, so the loop
    // starts from the same closed state that the end of each round restores.
    player.wait(0.5);
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        openAt(player, frame);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        // SkipWithError marks the run as failed but does not leave the function, so the return is
        // needed to end the loop.
        if (!GuildView::getInstance()) return state.SkipWithError("the window did not open");
        player.closeAll();
        player.wait(0.1);
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// A thousand guilds arrive in pages of ten; from the last page and the empty one that ends the listing to
/// the drawn frame, sorting all of them. The budget is 10 milliseconds.
void thousandGuildsSortAndDraw(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_GUILD_OP");
    openAt(player, RelateFrameID::GuildListID);
    player.wait(0.5);
    std::vector<Json> pages;
    // The pages are built once, before the loop, to keep the making of the JSON out of the time.
    // Page 0 holds guilds 0 to 9 and page 99 holds 990 to 999, so no name occurs twice. Member
    // counts run from 10 to 50 and start over every 41 guilds, which keeps them within the limit
    // of 50 sent beside them.
    for (int page = 0; page < 100; ++page) {
        Json guilds = Json::array();
        for (int i = page * 10; i < page * 10 + 10; ++i) {
            guilds.push(Json::object({{"GuildName", "云栖" + std::to_string(i)},
                                      {"ChiefName", "掌印" + std::to_string(i)},
                                      {"GuildMemberCnt", 10 + i % 41},
                                      {"LevelMemberCnt", 50}}));
        }
        pages.push_back(
            opResult(GuildOpCode::GOP_GET_ALL_GUILD_INFO, Json::object({{"GuildInfoVec", guilds}})));
    }
    const Json end =
        opResult(GuildOpCode::GOP_GET_ALL_GUILD_INFO, Json::object({{"GuildInfoVec", Json::array()}}));
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        GuildView::getInstance()->refreshView();
        // Stops one short of the end: 99 pages with 990 guilds go in untimed, and the hundredth is
        // left for the timed part.
        for (size_t page = 0; page + 1 < pages.size(); ++page) player.push("SM_GUILD_OP_RESULT", pages[page]);
        state.ResumeTiming();
        player.push("SM_GUILD_OP_RESULT", pages.back());
        player.push("SM_GUILD_OP_RESULT", end);
        OffScreen::getInstance().drawToNothing();
    }
    // The cast gives null when the panel's parent is not a GuildListView, and that is reported
    // like a wrong count. The check runs once after the loop, so it sees the state that the last
    // round left.
    const auto* list = dynamic_cast<const GuildListView*>(player.find("Panel_guildList").getParent());
    if (!list || list->getShownCount() != 1000) state.SkipWithError("the thousand guilds were not listed");
}

/// The members of a 300-member guild arrive in the open members page, to its first drawn frame. The budget is
/// 4 milliseconds.
void threeHundredMembersToTheFirstFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_GUILD_OP");
    openAt(player, {});
    player.wait(0.5);
    Json members = Json::array();
    for (int i = 0; i < 300; ++i) {
        // The fields vary with the index so that the rows differ: member 100 has sex 1, job 2,
        // level 30 and is offline. Only member 0 carries title 3.
        members.push(Json::object({{"PlayerName", "同袍" + std::to_string(i)},
                                   {"Sex", 1 + i % 2},
                                   {"Job", 1 + i % 3},
                                   {"Level", 30 + i % 50},
                                   {"IsOnline", i % 3 == 0},
                                   {"LastLoginDate", 60 * i},
                                   {"TitleID", i == 0 ? 3 : 1}}));
    }
    const Json reply = opResult(GuildOpCode::GOP_GET_MEMBER, Json::object({{"GuildMemberInfoVec", members}}));
    for ([[maybe_unused]] auto round : state) {
        player.push("SM_GUILD_OP_RESULT", reply);
        OffScreen::getInstance().drawToNothing();
    }
    // The same reply is pushed in every round, so a size of exactly 300 also shows that the
    // members were replaced and not added up round after round.
    if (!player.isShown("list_memberList") ||
        MainPlayerModel::getInstance().getGuildMemberInfoVec().size() != 300)
        state.SkipWithError("the members were not drawn");
}

// Fills every cell, since the capacity equals the number of items. RecogIDs count up from firstID;
// the callers' ranges, 700000 to 700199 for the bag and 800000 to 800399 for the guild store, do
// not overlap.
Json pieces(int capacity, int64_t firstID) {
    Json items = Json::array();
    for (int i = 0; i < capacity; ++i) {
        items.push(Json::object(
            {{"ItemID", kGoods[i % std::size(kGoods)]}, {"RecogID", firstID + i}, {"PileCount", 1}}));
    }
    return Json::object({{"Capacity", capacity}, {"Items", items}});
}

/// The warehouse with 200 bag and 400 guild cells, all filled, from the opener's call to the first drawn
/// frame. The budget is 4 milliseconds.
void fullWarehouseToTheFirstFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    // The 400 here, in the pushed store list and in the check inside the loop belong together and
    // must be changed together.
    player.server(R"({"attr": {"INTVALUE_GUILD_STORAGE_SPACE": 400}})");
    player.wait(0.1);
    player.push("SM_BAGITEM_LIST", pieces(200, 700000));
    player.push("SM_GUILDSTORE_LIST", pieces(400, 800000));
    player.answer("CM_GUILD_OP");
    openAt(player, RelateFrameID::GuildWareHouse);
    player.wait(0.5);
    player.closeAll();
    player.wait(0.1);
    for ([[maybe_unused]] auto round : state) {
        openAt(player, RelateFrameID::GuildWareHouse);
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        const MainPlayerModel& model = MainPlayerModel::getInstance();
        // Compares both capacities with what was pushed before the loop, while the timer is
        // paused.
        if (!GuildView::getInstance() || model.getBagCapacity() != 200 ||
            model.getGoupCapacity(STORAGE_TYPE::GUILDSTORE) != 400)
            return state.SkipWithError("the full warehouse did not open");
        player.closeAll();
        player.wait(0.1);
        state.ResumeTiming();
    }
}

/// A second of the open goods list with `state.range(0)` rows counting down: the countdown ticks once in it.
/// The tick over 200 rows costs under 50 microseconds more than over none.
void secondOfGoodsCountdowns(benchmark::State& state) {
    Player player;
    player.wait(1);
    Json goods = Json::array();
    // With an argument of 0 the array stays empty, and that run gives the cost of the second
    // without rows.
    for (int i = 0; i < state.range(0); ++i) {
        goods.push(Json::object({{"idx", i + 1},
                                 {"itemid", kGoods[i % std::size(kGoods)]},
                                 {"num", 1},
                                 {"reqnum", i % 4},
                                 {"lefttime", 100000 + i},
                                 {"status", 0}}));
    }
    // The reply is set up before the window opens, so that it is ready when the list is asked for.
    // It goes out under the same name as the request.
    player.answer("MODULE_ID_GUILD_STORE FUNC_CURR_GOODS_LIST",
                  Json::object({{"send", Json::array({"MODULE_ID_GUILD_STORE FUNC_CURR_GOODS_LIST",
                                                      Json::object({{"goods", goods}})})}}));
    openAt(player, RelateFrameID::GuildWareHouse_old);
    player.wait(1);
    if (!player.isShown("list_goods")) return state.SkipWithError("the goods list did not open");
    // Only the waiting is timed, with no drawing call here, so the two runs differ by the work for
    // the rows.
    for ([[maybe_unused]] auto round : state) player.wait(1);
}

}  // namespace

// The second argument names the case in the report and the third is handed to opensWarm as its
// frame.
BENCHMARK_CAPTURE(opensWarm, members, std::nullopt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, requests, RelateFrameID::MemberApplyID)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, guildList, RelateFrameID::GuildListID)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, warehouse, RelateFrameID::GuildWareHouse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, goodsApplications, RelateFrameID::GuildWareHouse_old)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, activities, RelateFrameID::GuildBossID)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, tree, RelateFrameID::GuildTree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, farm, RelateFrameID::GuildFarm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, cart, RelateFrameID::GuildBiaocheID)->Unit(benchmark::kMillisecond);
BENCHMARK(thousandGuildsSortAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(threeHundredMembersToTheFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(fullWarehouseToTheFirstFrame)->Unit(benchmark::kMillisecond);
// The run with 0 rows is the baseline to subtract from the one with 200.
BENCHMARK(secondOfGoodsCountdowns)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);
