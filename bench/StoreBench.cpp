#include <benchmark/benchmark.h>

#include "app/Features.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/ShopCache.h"
#include "app/views/stage/UIRootView.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr const char* kPage = "MODULE_ID_GAMESTORE FUN_QUERY_ITEMS";
constexpr int kGoods[] = {406, 407, 408, 137, 242, 101, 122, 452, 1001, 1003};

/// A page of `count` offers; the first `timed` of them inside a limited-time window of an hour.
Json page(int type, int count, int timed = 0) {
    const int64_t now = MainPlayerModelEx::getInstance().shop().shopServerTimeNow();
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        Json offer = Json::object({{"idx", i + 1},
                                   {"itemid", kGoods[i % std::size(kGoods)]},
                                   {"num", 1 + i % 5},
                                   {"needitemid", 142},
                                   {"price", 10 + i},
                                   {"srcprice", i % 3 == 0 ? 20 + i : 0},
                                   {"rate", i % 3 == 0 ? 8 : 0},
                                   {"maxtimes", i % 2 ? 5 : 0},
                                   {"lefttimes", 3},
                                   {"limittype", 1}});
        if (i < timed) {
            offer.set("starttime", now - 60);
            offer.set("endtime", now + 3600);
        }
        items.push(offer);
    }
    return Json::object({{"storetype", type}, {"items", items}});
}

/// From the opener's call to the first drawn frame, with the layouts loaded once before. The budget is 8
/// milliseconds for every screen of the store, the mystery shop and the gold valley.
void opensWarm(benchmark::State& state, const char* what) {
    Player player;
    const auto open = [&player, what] {
        if (std::string_view(what) == "MysteryShop") {
            UIRootView::addMysteryShopView(Features::getInstance().createView(
                "MysteryShop", Json::object({{"closeOnMainScene", true}})));
        } else {
            Features::getInstance().opener(std::string_view(what) == "GoldView" ? PanelID::YBFightingPanel
                                           : std::string_view(what) == "ShopView_New"
                                               ? PanelID::ShopPanel
                                               : PanelID::YBFightingGiftPanel)({});
        }
    };
    // The gold panel and the pack store stay over the main scene; their own button closes them, so that
    // each round opens one screen and not another above the last.
    const auto close = [&player, what] {
        player.closeAll();
        // The sandbox's chat drops a red packet now and then; its grab covers the screen until it goes by
        // itself, as it does for a player.
        if (UIRootView::getRobRedBagView()) player.wait(2);
        if (player.isShown(what)) player.tap(std::string(what) + "/btn_close");
        player.step();
    };
    open();
    player.wait(0.5);
    close();
    for ([[maybe_unused]] auto round : state) {
        open();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        if (!player.isShown(what)) return state.SkipWithError("the screen did not open");
        close();
        if (player.isShown(what)) return state.SkipWithError("the screen did not close");
        player.forgetSent();
        state.ResumeTiming();
    }
}

/// A page of 60 offers that the server sends into the open store, to its first drawn frame. The budget is 4
/// milliseconds.
void pageOf60DrawsToItsFirstFrame(benchmark::State& state) {
    Player player;
    player.answer(kPage);
    player.open(PanelID::ShopPanel, Json::object({{"extParam", 2}}));
    const Json sixty = page(2, 60);
    for ([[maybe_unused]] auto round : state) {
        player.push(kPage, sixty);
        OffScreen::getInstance().drawToNothing();
    }
    if (!player.isShown("offer_1")) state.SkipWithError("the page was not drawn");
}

/// A tap on another tab whose page is at hand, to the next frame: the rows are reused. The budget is 2
/// milliseconds.
void tabChangeRedrawsTheRows(benchmark::State& state) {
    Player player;
    player.push(kPage, page(1, 20));
    player.push(kPage, page(2, 20));
    player.answer(kPage);
    player.open(PanelID::ShopPanel, Json::object({{"extParam", 1}}));
    int tab = 1;
    for ([[maybe_unused]] auto round : state) {
        tab = 3 - tab;
        player.tap(tab == 1 ? "tab_1" : "tab_2");
        OffScreen::getInstance().drawToNothing();
    }
}

/// One frame of the open store, with `state.range(0)` offers counting down. Twenty of them cost at most 30
/// microseconds a frame more than none.
void frameWithCountdowns(benchmark::State& state) {
    Player player;
    player.answer(kPage);
    player.push(kPage, page(2, 20, static_cast<int>(state.range(0))));
    player.open(PanelID::ShopPanel, Json::object({{"extParam", 2}}));
    player.wait(0.2);
    for ([[maybe_unused]] auto round : state) player.step();
}

}  // namespace

BENCHMARK_CAPTURE(opensWarm, store, "ShopView_New")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, mysteryShop, "MysteryShop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, goldPanel, "GoldView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opensWarm, goldPacks, "GoldStoreView")->Unit(benchmark::kMillisecond);
BENCHMARK(pageOf60DrawsToItsFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(tabChangeRedrawsTheRows)->Unit(benchmark::kMillisecond);
BENCHMARK(frameWithCountdowns)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);
