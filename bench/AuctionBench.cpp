#include <benchmark/benchmark.h>

#include "app/Features.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "engine/render/OffScreen.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kGoods[] = {27401, 27404, 27405, 26311, 25221, 406, 137, 242, 101, 122};

Json pieces(int count, int capacity, int64_t firstID) {
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        items.push(Json::object(
            {{"ItemID", kGoods[i % std::size(kGoods)]}, {"RecogID", firstID + i}, {"PileCount", 1}}));
    }
    return Json::object({{"Capacity", capacity}, {"Items", items}});
}

/// `count` deals of others, each with an hour or more to run.
Json deals(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push(Json::object(
            {{"DealIdx", 900000 + i},
             {"SellerName", "踏雪"},
             {"YbPrice", 100 + i},
             {"ItemInfo", Json::object({{"ItemID", kGoods[i % std::size(kGoods)]}, {"PileCount", 1}})},
             {"TradingStatus", 3600 + 7 * i}}));
    }
    return Json::object({{"ConsignTradingList", list}});
}

/// One frame of the buy page with `state.range(0)` deals counting down. A hundred of them cost at most 0.1
/// milliseconds a frame more than none.
void buyPageFrameWithCountdowns(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_SEARCH_TRADING");
    player.open(PanelID::AuctionPanel);
    player.wait(0.2);
    player.push("SM_ACK_SEARCH_TRADING", deals(static_cast<int>(state.range(0))));
    player.wait(0.2);
    if (state.range(0) > 0 && !player.isShown("ListView_body/cell_0/lab_time"))
        return state.SkipWithError("the deals were not drawn");
    for ([[maybe_unused]] auto round : state) player.step();
}

/// The world-store tab with a 200-cell bag and a 500-cell store, both full, from the tab's tap to the first
/// drawn frame. The tab is built anew each time. The budget is 4 milliseconds.
void fullWorldStoreToTheFirstFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_REQ_WORLDSTORE_LIST");
    player.answer("CM_OVERLAP_ITEM");
    player.push("SM_BAGITEM_LIST", pieces(200, 200, 700000));
    player.push("SM_WORLDSTORE_LIST", pieces(500, 500, 800000));
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        player.closeAll();
        player.wait(0.1);
        player.open(PanelID::AuctionPanel, Json::object({{"frameID", 5}}));
        player.wait(0.1);
        // The world's chat throws a red packet now and then, which covers the screen until it is grabbed or
        // goes by itself: the tab is tapped once it has gone.
        while (UIRootView::getRobRedBagView() || UIRootView::getGetRedBagView()) player.wait(0.2);
        state.ResumeTiming();

        player.tap("tab_6");
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        const MainPlayerModel& model = MainPlayerModel::getInstance();
        if (!player.isShown("tabStore/cell_0") || model.getBagCapacity() != 200 ||
            model.getGoupCapacity(STORAGE_TYPE::WORLDSTORE) != 500)
            return state.SkipWithError("the full world store did not open");
        state.ResumeTiming();
    }
}

/// The personal warehouse with its 200-cell bag and 100 storage cells full, from the bag's button to the
/// first drawn frame. The budget is 4 milliseconds.
void fullStorageToTheFirstFrame(benchmark::State& state) {
    Player player;
    player.wait(1);
    player.answer("CM_OVERLAP_ITEM");
    player.push("SM_BAGITEM_LIST", pieces(200, 200, 700000));
    player.push("SM_STORAGEITEM_LIST", pieces(100, 100, 800000));
    const auto open = [&player] {
        UIRootView::addStorageView(Features::getInstance().createView("StorageView"));
    };
    open();
    player.wait(0.5);
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        player.closeAll();
        player.wait(0.1);
        state.ResumeTiming();

        open();
        OffScreen::getInstance().drawToNothing();

        state.PauseTiming();
        const MainPlayerModel& model = MainPlayerModel::getInstance();
        if (!player.isShown("scroll_storage/cell_0") || model.getBagCapacity() != 200 ||
            model.getStorageCapacity() != 100)
            return state.SkipWithError("the full warehouse did not open");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(buyPageFrameWithCountdowns)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullWorldStoreToTheFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(fullStorageToTheFirstFrame)->Unit(benchmark::kMillisecond);
