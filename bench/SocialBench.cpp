/*
 * Times three social screens, from the call or tap that shows them to a drawn frame: a friends
 * window, its blacklist tab and a team window. The fixtures first fill the client with people,
 * outside the timed loop. Each round then ends with a paused clean-up that closes everything, so
 * the next round opens from the same state. The counters report how many entries were present, so
 * that a time can be read against its load.
 */
#include <benchmark/benchmark.h>

#include "app/Game_UserDefault.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/social/roleRelated/RelatedView.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "engine/render/OffScreen.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kFriends = 50, kBlocked = 100, kNearby = 100;

std::string someone(const char* kind, int number) {
    return std::string(kind) + std::to_string(number);
}

/// Fifty friends, half of them online, and a hundred blocked players.
void befriend(Player& player) {
    // After the list that the server sends on entering, which this one replaces.
    player.wait(1);
    Json friends = Json::array();
    // Even numbers are online, so 25 of the fifty are, and the levels run from 30 to 79.
    for (int i = 0; i < kFriends; ++i) {
        friends.push(Json::object({{"RoleName", someone("云游客", i)},
                                   {"RoleSex", 1 + i % 2},
                                   {"RoleJob", 1 + i % 3},
                                   {"RoleLevel", 30 + i},
                                   {"IsOnline", i % 2 == 0}}));
    }
    // One list serves both the push and the later answer, so an opening that asks again gets the
    // same fifty friends.
    const Json list = Json::object({{"OpID", "FOP_FRIEND_LIST"}, {"RoleInfoVec", friends}});
    player.push("SM_FRIEND_OP_RESULT", list);
    // The window asks for the list again as it opens.
    player.answer("CM_FRIEND_OP", Json::object({{"send", Json::array({"SM_FRIEND_OP_RESULT", list})}}));
    Json blocked = Json::object();
    for (int i = 0; i < kBlocked; ++i) {
        const std::string name = someone("路人", i);
        // The name is both key and field; its number keeps the hundred entries distinct.
        blocked.set(name, Json::object({{"name", name}, {"lv", 20 + i % 60}, {"job", 1 + i % 3}}));
    }
    Game_UserDefault::replaceBlackList(blocked);
    player.settle();
}

/// A hundred players stand around the player.
void crowd(Player& player) {
    for (int i = 0; i < kNearby; ++i) {
        // The players fill a block of ten by ten cells without sharing one: number 37 stands at x
        // 27, y 23.
        player.push("SM_APPEAR",
                    Json::object({{"ObjID", 90000 + i},
                                  {"Type", "Player"},
                                  {"Name", someone("过客", i) + "|听雪楼"},
                                  {"GridPos", Json::object({{"x", 20 + i % 10}, {"y", 20 + i / 10}})},
                                  {"Level", 30 + i % 40},
                                  {"HP", 500},
                                  {"MaxHP", 500},
                                  {"Job", 1 + i % 3}}));
    }
    player.settle();
}

/// Opens, steps once and draws; the closing is not timed.
template <class Open>
void timeOpening(benchmark::State& state, Player& player, Open open) {
    // Draws what the setup left to draw, so that the first round does not pay for it.
    OffScreen::getInstance().drawToNothing();
    for ([[maybe_unused]] auto opening : state) {
        open();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        player.closeAll();
        player.wait(0.1);
        // Draws the closed state while the clock is paused, which keeps that work out of the next
        // opening.
        OffScreen::getInstance().drawToNothing();
        state.ResumeTiming();
    }
}

void FriendsWindowOfFifty(benchmark::State& state) {
    Player player;
    befriend(player);
    timeOpening(state, player, [] { RelatedView::open(RelatedView::kFriendsTab); });
    state.counters["friends"] = static_cast<double>(MainPlayerModel::getInstance().getFriendInfoVec().size());
    state.SetLabel("target 4 ms");
}

/// The blacklist's tab chosen in an open friends window.
void BlacklistOfAHundred(benchmark::State& state) {
    Player player;
    befriend(player);
    OffScreen::getInstance().drawToNothing();
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        RelatedView::open(RelatedView::kFriendsTab);
        player.wait(0.1);
        OffScreen::getInstance().drawToNothing();
        state.ResumeTiming();
        // Only this tap and the draw after it are timed, with no runtime step between them.
        player.tap("tab_4");
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        // Counted before the closing, while the list still exists. The cast to a reference throws
        // if the first child is another type.
        state.counters["blocked"] = static_cast<double>(
            dynamic_cast<const StripedList&>(*player.find("list_black").getChildren().front())
                .getEntryCount());
        player.closeAll();
        player.wait(0.1);
        state.ResumeTiming();
    }
    state.SetLabel("target 4 ms");
}

void TeamWindowOfAHundredNearby(benchmark::State& state) {
    Player player;
    // The friends fixture waits by itself; the crowd does not, so the wait stands here.
    player.wait(1);
    crowd(player);
    timeOpening(state, player, [] { Model_SNS_Team::getInstance().onClick_getPlayers(); });
    state.counters["nearby"] = static_cast<double>(Model_SNS_Team::getInstance().players()->size());
    state.SetLabel("target 4 ms");
}

// The rounds are fixed because the library otherwise repeats until enough timed work adds up, and
// the paused waits would lengthen such a run.
BENCHMARK(FriendsWindowOfFifty)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BlacklistOfAHundred)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamWindowOfAHundredNearby)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
