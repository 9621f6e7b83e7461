/*
 * Exercises the store's window on pages pushed by the tests: which page and offer it opens on,
 * what replies and updates may change, how buying, shortages and limits behave, and how timed
 * offers run out. The fixture pushes pages 1 and 2 and silences the page request, so the window
 * shows the cached pages. One test uses the plain InGame fixture instead, because it needs the
 * sandbox's own goods and its replies to purchases. The refresh price is checked through
 * refreshPriceOf() without a window.
 */
#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/ShopCache.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/shops/shop/RefreshPrice.h"
#include "app/views/shops/shop/ShopView_New.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kPage = "MODULE_ID_GAMESTORE FUN_QUERY_ITEMS";
constexpr const char* kBuy = "MODULE_ID_GAMESTORE FUN_BUY_ITEM";
constexpr const char* kUpdate = "MODULE_ID_GAMESTORE FUN_UPDATE_ITEM";
constexpr const char* kHelp = "MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID";
constexpr int kIngot = 142, kFriendship = 158, kToken = 452;

/// A page of the store as the server sends it.
Json page(int type, std::initializer_list<std::pair<int, int>> goods, int needs = kIngot) {
    // idx follows the order of the list, from 1, so page(2, {{137, 30}, {242, 8}}) gives item 242
    // the idx 2. Each offer allows three purchases with three left.
    Json items = Json::array();
    int idx = 0;
    for (const auto& [item, price] : goods)
        items.push(Json::object({{"idx", ++idx},
                                 {"itemid", item},
                                 {"num", 1},
                                 {"needitemid", needs},
                                 {"price", price},
                                 {"maxtimes", 3},
                                 {"lefttimes", 3},
                                 {"limittype", 1}}));
    return Json::object({{"storetype", type}, {"items", items}});
}

class Store : public InGame {
protected:
    void SetUp() override {
        // Pushed before any window exists, so the pages are already cached when a test opens the
        // store.
        push(kPage, page(1, {{406, 5}, {407, 10}, {408, 12}}));
        push(kPage, page(2, {{137, 30}, {242, 8}}));
        // The store asks again on opening; the sandbox stays silent so that these pages hold.
        answer(kPage);
    }
    const ShopView_New& store() { return find<ShopView_New>("ShopView_New"); }
    std::string offerName(int cell) { return text(fmt::format("offer_{}/lab_name", cell)); }
    bool selected(int cell) { return isShown(fmt::format("offer_{}/panel_selected", cell)); }
};

TEST_F(Store, OpensOnThePageThatSellsTheItemAndSelectsIt) {
    // Item 242 is the second offer of page 2, so a request that names just the item has to find
    // both the page and the cell.
    open(PanelID::ShopPanel, Json::object({{"frameID", 242}}));
    EXPECT_EQ(store().currentPage(), ShopPageType::storeYB);
    EXPECT_TRUE(selected(2));
    EXPECT_TRUE(isShown("tab_2/seled"));
    EXPECT_FALSE(isShown("tab_1/seled"));
}

// The random shop's way in: without an item the limited purchases, with one the page that the request names.
TEST_F(Store, TheRandomShopOpensOnTheAskedPageOnlyWithAnItem) {
    // The same extParam counts in the first case and is ignored in the second, where frameID is 0;
    // an empty request behaves like the second.
    const std::tuple<Json, ShopPageType> cases[] = {
        {Json::object({{"frameID", 242}, {"extParam", static_cast<int>(ShopPageType::storeGold)}}),
         ShopPageType::storeGold},
        {Json::object({{"frameID", 0}, {"extParam", static_cast<int>(ShopPageType::storeGold)}}),
         ShopPageType::storeLimitBuy},
        {Json::object(), ShopPageType::storeLimitBuy}};
    for (const auto& [request, shown] : cases) {
        open(PanelID::RandomShopPanel, request);
        EXPECT_EQ(store().currentPage(), shown) << request.dump();
        // Closed between the cases, so the next request opens a new window rather than finding
        // this one on its page.
        closeAll();
    }
}

TEST_F(Store, AReplyForAPageLeftBehindOnlyRenewsItsCopy) {
    tap("Button_shop");
    EXPECT_EQ(offerName(1), itemNameOf(406));
    // The reply shortens page 2 to one offer while page 1 is shown. Were it drawn, the name would
    // change and offer_3 would vanish.
    push(kPage, page(2, {{137, 30}}));
    EXPECT_EQ(offerName(1), itemNameOf(406));
    EXPECT_TRUE(isShown("offer_3"));

    // A page without offers empties the list and the detail until its reply comes, so nothing of the old
    // page can be bought under its name.
    push(kPage, page(4, {}));
    forgetSent();
    tap("tab_4");
    EXPECT_EQ(lastSent(kPage)["storetype"], 4);
    EXPECT_FALSE(isShown("offer_1"));
    EXPECT_FALSE(isShown("btn_buy"));
    push(kPage, page(4, {{101, 20}}));
    EXPECT_EQ(offerName(1), itemNameOf(101));

    // Enough ingots for the price of 30, so that the tap sends a purchase instead of opening a
    // shortage dialog.
    give(kIngot, 100000);
    tap("tab_2");
    tap("offer_1");
    tap("btn_buy");
    // The request names the page by its type and the offer by its idx there, so both must come
    // from the page now shown.
    EXPECT_EQ(lastSent(kBuy), Json::parse(R"({"storetype": 2, "idx": 1, "num": 1})"));
}

TEST_F(InGame, StoreBuysPriceTimesCountWithinTheLimitAndShowsWhatIsLeft) {
    constexpr int kChest = 194, kPrice = 128;  // the second offer of the limit-buy page, three a day
    // 1000 ingots pay even for the seven typed below, 7 x 128 = 896, so the refusal there comes
    // from the limit and not from the purse.
    give(kIngot, 1000);
    tap("Button_shop");
    tap("tab_127");
    tap("offer_2");
    // Steps stop at what is left; a typed count may pass it, and then the server refuses.
    tap("btn_add10");
    // Ten more than 1 would be 11; the step stops at the three still allowed.
    EXPECT_EQ(text("lab_count"), "3");
    type("lab_count_edit", "7");
    EXPECT_EQ(text("lab_count"), "7");
    const int64_t ingots = player_getResCount(kIngot), chests = player_getResCount(kChest);
    tap("btn_buy");
    EXPECT_EQ(player_getResCount(kIngot), ingots);

    // A step brings the typed 7 back within the limit: the count becomes 3, not 8.
    tap("btn_add1");
    EXPECT_EQ(text("lab_count"), "3");
    tap("btn_sub1");
    tap("btn_buy");
    // Two are bought for 2 x 128 = 256 ingots, which leaves one of the three for today and sets
    // the count back to 1.
    EXPECT_EQ(player_getResCount(kIngot), ingots - 2 * kPrice);
    EXPECT_EQ(player_getResCount(kChest), chests + 2);
    EXPECT_EQ(text("offer_2/lab_limit"), "今日可购买：1次");
    EXPECT_EQ(text("lab_count"), "1");
    EXPECT_TRUE(isShown("offer_2/panel_selected"));
}

TEST_F(Store, APushSelectsItsOfferOnlyAmongTheCellsDrawnForTheShownPage) {
    // The ingot page draws two of its three offers, so the third cell, last drawn for the first page, is
    // hidden.
    push(kPage, page(2, {{137, 30}, {242, 8}, {987654, 5}}));
    tap("Button_shop");
    tap("tab_2");
    tap("offer_1");
    const std::string detail = text("lab_detailName");
    // Type 2 updates the offer that has no cell on the shown page; type 1 updates a page that is
    // not shown. Neither may touch the selection, the detail or the hidden third cell.
    for (const int type : {2, 1}) {
        push(kUpdate, Json::object({{"storetype", type}, {"idx", 3}, {"lefttimes", 0}}));
        EXPECT_FALSE(isShown("offer_3")) << type;
        EXPECT_TRUE(selected(1)) << type;
        EXPECT_EQ(text("lab_detailName"), detail) << type;
    }
    // The first page kept its push.
    tap("tab_1");
    // The push for page 1 came while page 2 was shown, so the sold-out mark proves that the cached
    // page took it.
    EXPECT_TRUE(isShown("offer_3/lab_soldOut"));

    // Page 1 is shown now. The same idx 2 on page 2 leaves the selection alone, while on page 1 it
    // selects the offer and marks it sold out.
    push(kUpdate, Json::parse(R"({"storetype": 2, "idx": 2, "lefttimes": 0})"));
    EXPECT_TRUE(selected(1));
    push(kUpdate, Json::parse(R"({"storetype": 1, "idx": 2, "lefttimes": 0})"));
    EXPECT_TRUE(selected(2));
    EXPECT_TRUE(isShown("offer_2/lab_soldOut"));
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    EXPECT_FALSE(isShown("offer_2/lab_limit"));
    EXPECT_FALSE(isShown("offer_2/node_price"));
    EXPECT_EQ(text("lab_detailDesc"), "今日可购买：0次");
}

TEST_F(Store, EachShortageSaysWhatIsShort) {
    // An ingot shortage opens a dialog; for the others the quick help is asked, with 140 turned
    // into 141 and friendship asked for as itself. helpItem is unused in the first row.
    const struct {
        int needs;
        const char* dialog;
        int helpItem;
    } cases[] = {{kIngot, "您的元宝不足", 0}, {140, nullptr, 141}, {kFriendship, nullptr, kFriendship}};
    for (const auto& shortage : cases) {
        // Pushed before opening, so the window starts on an offer whose price of 1000000000 the
        // purse cannot meet.
        push(kPage, page(2, {{137, 1000000000}}, shortage.needs));
        forgetSent();
        open(PanelID::ShopPanel, Json::object({{"extParam", 2}}));
        tap("btn_buy");
        if (shortage.dialog) {
            EXPECT_TRUE(showsText(shortage.dialog));
            tapText("取  消");
        } else {
            EXPECT_EQ(lastSent(kHelp)["itemid"], shortage.helpItem);
        }
        EXPECT_TRUE(sent(kBuy).empty());
        closeAll();
    }
}

TEST_F(Store, AnOfferOfAnUnknownItemIsNotDrawn) {
    // The unknown item comes first, so the known one with idx 2 moves up into cell 1 and no gap is
    // left.
    push(kPage, page(2, {{987654, 5}, {137, 30}}));
    open(PanelID::ShopPanel, Json::object({{"extParam", 2}}));
    EXPECT_EQ(offerName(1), itemNameOf(137));
    EXPECT_FALSE(isShown("offer_2"));
}

TEST_F(Store, TheClockRunsOnFromTheServersTimeSinceItArrived) {
    // The stored time is the one the server sent; the window has to add the time gone by since.
    // The two seconds of slack cover the tap that opens it.
    const int64_t arrived = MainPlayerModelEx::getInstance().shop().getShopServerTime();
    wait(40);
    tap("Button_shop");
    EXPECT_GE(store().serverTime(), arrived + 40);
    EXPECT_LE(store().serverTime(), arrived + 42);
}

TEST_F(Store, OnlyAnOfferInsideItsWindowCountsDownAndTheEndHidesItsMark) {
    const int64_t now = MainPlayerModelEx::getInstance().shop().shopServerTimeNow();
    Json timed = page(2, {{137, 30}, {242, 8}, {406, 5}});
    // The first window is open and ends in 5 seconds, the second has not begun, and the third
    // closed a second ago.
    const std::pair<int64_t, int64_t> windows[] = {
        {now - 10, now + 5}, {now + 60, now + 600}, {now - 600, now - 1}};
    for (int index = 0; index < 3; ++index) {
        timed["items"][index].set("starttime", windows[index].first);
        timed["items"][index].set("endtime", windows[index].second);
    }
    push(kPage, timed);
    open(PanelID::ShopPanel, Json::object({{"extParam", 2}}));
    EXPECT_TRUE(isShown("offer_1/img_limitTime"));
    // The prefix is three characters of three bytes each in UTF-8, hence 9; the time after it
    // changes and is not compared.
    EXPECT_EQ(text("offer_1/lab_time").substr(0, 9), "限时：");
    EXPECT_FALSE(isShown("offer_1/lab_limit"));
    EXPECT_FALSE(isShown("offer_2/img_limitTime"));
    EXPECT_FALSE(isShown("offer_3/img_limitTime"));
    // Six seconds pass the first offer's end at now + 5, and its mark and its time go without a
    // new page.
    wait(6);
    EXPECT_FALSE(isShown("offer_1/img_limitTime"));
    EXPECT_FALSE(isShown("offer_1/lab_time"));
}

TEST_F(Store, TheRefreshPriceIsTheFirstThePlayerCanPayElseTheLast) {
    // The entry without an id names no item and is passed over, so the single token is the first
    // price that can be paid.
    const Json prices = Json::parse(R"([{"num": 1}, {"id": 452, "num": 1}, {"id": 142, "num": 20}])");
    give(kToken, 1);
    EXPECT_EQ(refreshPriceOf(prices)["id"], kToken);
    // Takes away as many tokens as the player holds; the choice then moves on to 20 ingots, which
    // the 100 given next cover.
    server(Json::parse(
        fmt::format(R"({{"take": [{{"item": 452, "count": {}}}]}})", player_getResCount(kToken))));
    give(kIngot, 100);
    EXPECT_EQ(refreshPriceOf(prices)["id"], kIngot);
    // Neither price can be paid, so the last is returned, and the player sees a price all the
    // same.
    EXPECT_EQ(refreshPriceOf(Json::parse(R"([{"id": 452, "num": 1}, {"id": 142, "num": 999999999}])"))["id"],
              kIngot);
    EXPECT_TRUE(refreshPriceOf(Json::parse(R"([{"num": 4}])")).absent());
}

TEST_F(Store, TheFriendshipPageExchangesAndSaysWhenPointsAreShort) {
    push(kPage, page(7, {{1013, 1000000000}}, kFriendship));
    open(PanelID::ShopPanel, Json::object({{"extParam", 7}}));
    // On this page the button's caption reads exchange instead of buy, and the recharge button is
    // hidden until another tab is shown.
    EXPECT_EQ(text("btn_buy"), "兑  换");
    EXPECT_FALSE(isShown("btn_recharge"));
    tap("btn_buy");
    EXPECT_TRUE(showsText("当前所持有友情值不足"));
    tapText("确  认");
    EXPECT_TRUE(sent(kBuy).empty());
    tap("tab_1");
    EXPECT_TRUE(isShown("btn_recharge"));
}

TEST_F(Store, APetIsBoughtOneAtATimeWithTheVeryCurrencyItNames) {
    // Currency 143 is bound ingots, and itemtype 2 makes the offer a pet, for which the count
    // field is hidden.
    Json pets = page(6, {{7330, 60}}, 143);
    pets["items"][0].set("itemtype", 2);
    push(kPage, pets);
    // Both kinds together would make 1030, but the pet's price of 60 is held against the 30 bound
    // ingots alone, so the purchase is refused.
    server(R"({"attr": {"INTVALUE_GAMEGOLD": 1000, "INTVALUE_BINDGAMEGOLD": 30}})");
    open(PanelID::ShopPanel, Json::object({{"extParam", 6}}));
    EXPECT_FALSE(isShown("node_count"));
    tap("btn_buy");
    EXPECT_TRUE(showsText("您的元宝不足")) << "bound ingots alone pay for a pet";
    tapText("取  消");
    EXPECT_TRUE(sent(kBuy).empty());
    // Exactly 60 bound ingots are enough, and the purchase goes out with a count of 1.
    server(R"({"attr": {"INTVALUE_BINDGAMEGOLD": 60}})");
    tap("btn_buy");
    EXPECT_EQ(lastSent(kBuy), Json::parse(R"({"storetype": 6, "idx": 1, "num": 1})"));
}

}  // namespace
