/*
 * Times two redraws of a client driven through a Player harness: a fashion window opened again and
 * again, and a soul panel that takes one part update per round. Each benchmark first stocks the
 * replies the client needs and opens its panel once outside the timed loop. Preparation inside the
 * loop stands between PauseTiming and ResumeTiming, so the measured time covers the client's work
 * and the drawing to nothing. A check on the shown nodes marks the run as an error if the expected
 * content is not there.
 */
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Outgoing.h"
#include "tests/harness/Player.h"

namespace {

// Also the highest id, since ids run from 1; the check for the last grid cell relies on that.
constexpr int kFashions = 200;
constexpr const char* kFashionConfig = "MODULE_ID_FASHION_WEARING FUNC_SEND_ALL_FASHION_WEARING_INFO";
constexpr const char* kWardrobe = "MODULE_ID_FASHION_WEARING FUNC_SEND_MY_FASHION_WEARING_INFO";
constexpr const char* kShop = "MODULE_ID_FASHION_WEARING FUNC_SEND_SHOP_INFO";
constexpr const char* kSouls = "MODULE_ID_POWER_SOUL FUNC_SEND_ALL_POWERSOUL_INFO";
constexpr const char* kPartUpdate = "MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_ARTIFACT";

/// Two hundred men's dresses, all in the hot sale, the first ten owned.
void stockFashions(Player& player) {
    Json rows = Json::array();
    Json hot = Json::array();
    Json owned = Json::array();
    for (int id = 1; id <= kFashions; ++id) {
        // The icons cycle through eight values, 3801 to 3808: id 7 takes 3808 and id 8 takes 3801
        // again.
        rows.push(Json::object({{"FashionWearingID", id},
                                {"FashionWearingType", 1},
                                {"FashionWearingName", fmt::format("云裳{}", id)},
                                {"NeedYB", 10 * id},
                                {"NeedGender", 1},
                                {"hotflag", id % 3 == 0 ? 1 : 0},
                                {"AvataIcon", 3801 + id % 8},
                                {"WearingAbility", Json::parse(R"([{"id": 1, "value": 100}])")}}));
        hot.push(Json::object({{"idx", id}, {"wearingid", id}}));
        if (id <= 10) owned.push(Json::object({{"FashionWearingID", id}, {"ExpireTime", 0}}));
    }
    player.push(kFashionConfig, rows);
    // The reply goes out under the same message name as the request it answers.
    const auto answerWith = [&player](const char* request, const Json& reply) {
        player.answer(request, Json::object({{"send", Json::array({request, reply})}}));
    };
    answerWith(kShop, Json::array({Json::object({{"Name", "热销"}, {"ShopItems", hot}})}));
    answerWith(
        kWardrobe,
        Json::object(
            {{"DressWearingID", 1}, {"HairWearingID", 0}, {"WeaponWearingID", 0}, {"MyWearingList", owned}}));
}

/// The fashion window, from its opening to its first frame with 200 fashions in the hot-sale grid, warm. The
/// budget is 4 milliseconds.
void FashionWindowOpensWith200Fashions(benchmark::State& state) {
    Player player;
    stockFashions(player);
    const auto openAndDraw = [&player] {
        player.open(PanelID::FashionWearPanel);
        player.settle();
        OffScreen::getInstance().drawToNothing();
    };
    // This untimed opening does the first-time work and leaves the window open for the first round
    // to close.
    openAndDraw();
    if (!player.isShown(fmt::format("fashion_{}", kFashions)))
        return state.SkipWithError("the grid is not full");
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        player.closeAll();
        player.settle();
        state.ResumeTiming();
        openAndDraw();
    }
    state.SetLabel("target 4 ms");
}

/// A part update that a hold brought, from its arrival to the redrawn frame of the soul. The budget is half a
/// millisecond.
void PartUpdateRedrawsTheSoul(benchmark::State& state) {
    Player player;
    player.answer(kSouls);
    player.open(PanelID::PowerSoulPanel);
    player.settle();
    player.wait(1);
    OffScreen::getInstance().drawToNothing();
    int level = 0;
    for ([[maybe_unused]] auto redraw : state) {
        state.PauseTiming();
        // The braces evaluate from left to right, so ArtifactID reads the level before the
        // increment and NextLv after it. From level 0 the first round gives part 1, CurLv 1,
        // NextLv 2; the round that reaches 50 gives CurLv 0, NextLv 1. Reordering these entries
        // changes the values.
        const Json part = Json::object(
            {{"PowerSoulID", 1},
             {"ArtifactID", 1 + level % 5},
             {"ArtifactName", "灵锋"},
             {"QualityLv", 2},
             {"CurLv", ++level % 50},
             {"NextLv", level % 50 + 1},
             {"CurLvAbility", Json::parse(R"([{"id": 3, "value": 10}, {"id": 4, "value": 20}])")},
             {"NextLvAbility", Json::parse(R"([{"id": 3, "value": 20}, {"id": 4, "value": 40}])")},
             {"NeedGoldNum", 5000},
             {"NeedItemID", 9300},
             {"NeedItemNum", 2}});
        // Queued on the game link, so that the client reads it on the timed step.
        const auto next = sandbox::Outgoing::parse(kPartUpdate, part);
        player.servers().session().send(next.id, next.message);
        state.ResumeTiming();
        Runtime::current().step();
        OffScreen::getInstance().drawToNothing();
    }
    // Part 1 is addressed in the first round and every fifth after it, so the name is due however
    // many rounds run.
    if (player.text("part_1/lab_name") != "灵锋") state.SkipWithError("the soul was not redrawn");
    state.SetLabel("target 0.5 ms");
}

}  // namespace

// The count is fixed because paused time does not count towards the library's minimum run time,
// and the untimed closing would otherwise stretch the run.
BENCHMARK(FashionWindowOpensWith200Fashions)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(PartUpdateRedrawsTheSoul)->Iterations(200)->Unit(benchmark::kMicrosecond);
