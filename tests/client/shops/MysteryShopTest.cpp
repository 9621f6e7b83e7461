/*
 * Drives the random shop's window in the client sandbox: a test pushes JSON states on the info
 * channel, taps nodes by name, then reads back labels, colours and the requests that went out. The
 * fixture silences the shop's own info request and fills the purse, so the window draws what the
 * test pushed. Tests open the window before pushing a state, and call forgetSent() before counting
 * requests where earlier ones would be counted too. Purse changes arrive as server attributes and
 * make the window redraw from the state it kept.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/NotifyCenter.h"
#include "app/views/shops/shop/MysteryShop.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kInfo = "MODULE_ID_RANDOM_SHOP FUNC_SHOP_INFO";
constexpr const char* kBuy = "MODULE_ID_RANDOM_SHOP FUNC_BUY_ITEM";
constexpr const char* kHelp = "MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID";
constexpr Color kRed{255, 0, 0}, kPriceRed{255, 35, 35}, kWhite{255, 255, 255};

/// Sets the purse: unbound and bound ingots, unbound and bound gold.
std::string purse(int64_t ingots, int64_t bound, int64_t gold = 0) {
    // Doubled braces stand for literal ones in fmt, so purse(50, 30) yields an attr object with 50
    // unbound and 30 bound ingots; bound gold is fixed at 0.
    return fmt::format(
        R"({{"attr": {{"INTVALUE_GAMEGOLD": {}, "INTVALUE_BINDGAMEGOLD": {}, "INTVALUE_GOLD": {}, "INTVALUE_BINDGOLD": 0}}}})",
        ingots, bound, gold);
}

/// A state of so many offers of the refresh token at 10 ingots each, the first with a former price.
Json state(int offers, int lefttimes = 3, int leftsecond = 3600) {
    Json items = Json::array();
    // idx counts from 1 but the array from 0, so the offer with idx 4 is items[3]. The price is 75
    // of item 142, and the first offer's former price of 100 makes it the discounted one.
    for (int idx = 1; idx <= offers; ++idx)
        items.push(Json::object({{"idx", idx},
                                 {"id", 452},
                                 {"num", idx},
                                 {"canbuy", true},
                                 {"needid", 142},
                                 {"neednum", 75},
                                 {"srcnum", idx == 1 ? 100 : 0}}));
    return Json::object({{"leftsecond", leftsecond},
                         {"lefttimes", lefttimes},
                         {"maxtimes", 5},
                         {"needitems", Json::parse(R"([{"id": 452, "num": 1}, {"id": 142, "num": 20}])")},
                         {"items", items}});
}

class MysteryShopScreen : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Set before a test opens the shop, so that no sandbox reply to the opening request can
        // replace the pushed state.
        answer(kInfo);  // the tests send the states
        server(purse(10000, 0));
    }
    void openShop(bool closeOnMainScene = true) {
        UIRootView::addMysteryShopView(Features::getInstance().createView(
            "MysteryShop", Json::object({{"closeOnMainScene", closeOnMainScene}})));
    }
    int selected() { return find<MysteryShop>("MysteryShop").selected(); }
    Color colorOf(std::string_view path) { return find<Label>(path).getTextColor(); }
};

TEST_F(MysteryShopScreen, DrawsSixKnownOffersWithTheirDiscountAndLimit) {
    openShop();
    Json seven = state(7);
    // items[1] is the offer with idx 2. Dropping it moves the later ones up: cell_2 draws idx 3,
    // cell_3 draws idx 4, and seven offers fill six cells.
    seven["items"][1].set("id", 987654);  // unknown: not drawn, and so not to be bought
    seven["items"][2].set("canbuy", false);
    push(kInfo, seven);
    EXPECT_TRUE(isShown("cell_6"));
    EXPECT_FALSE(isShown("cell_7"));
    // 75 of a former 100 is 7.5 tenths, and the label cuts it down to 7.
    EXPECT_EQ(text("cell_1/lab_rate"), "7折");
    EXPECT_FALSE(isShown("cell_3/img_discount"));
    // cell_2 holds the offer with canbuy false: the limit label stands in place of the price, and
    // buying is disabled.
    EXPECT_TRUE(isShown("cell_2/lab_limit"));
    EXPECT_FALSE(isShown("cell_2/panel_price"));
    tap("cell_2");
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    tap("cell_3");
    tap("btn_buy");
    // The request carries the offer's own idx, 4, and not the number of the tapped cell, 3.
    EXPECT_EQ(lastSent(kBuy)["idx"], 4);
}

TEST_F(MysteryShopScreen, TheRefreshCountIsRedExactlyAtZero) {
    openShop();
    push(kInfo, state(2, 0));
    EXPECT_EQ(colorOf("lab_refreshTimes"), kRed);
    push(kInfo, state(2, 2));
    EXPECT_EQ(colorOf("lab_refreshTimes"), kWhite);
    EXPECT_EQ(text("lab_refreshTimes"), "2/5");
}

TEST_F(MysteryShopScreen, ABuyKeepsTheSelectionARefreshOrTheCountdownResetsIt) {
    openShop();
    push(kInfo, state(6));
    // Before any buy, a redraw selects the first again.
    tap("cell_4");
    // A changed purse redraws the window without a new state from the server.
    server(purse(9000, 0));
    EXPECT_EQ(selected(), 1);

    tap("cell_4");
    tap("btn_buy");
    push(kInfo, state(6));
    EXPECT_EQ(selected(), 4);
    // The kept selection, 4, has no cell among three offers, so it falls back to the first.
    push(kInfo, state(3));
    EXPECT_EQ(selected(), 1) << "fewer offers than the selected one";

    tap("cell_3");
    tap("btn_buy");
    // The refresh cancels what the buy before it had kept, although offer 3 exists in the next
    // state.
    tap("btn_refresh");
    push(kInfo, state(6));
    EXPECT_EQ(selected(), 1);
}

TEST_F(MysteryShopScreen, TheCountdownRunsOnThroughARedrawAndAsksAgainATickAfterZero) {
    openShop();
    push(kInfo, state(2, 3, 3));
    wait(2);
    // The kept state still says 3 seconds; the label must show the 1 that is left and not start
    // over.
    server(purse(9000, 0));  // a redraw from the kept state
    EXPECT_EQ(text("lab_time"), "00:00:01");
    forgetSent();
    // 3.01 seconds have passed since the state arrived: the count is at zero, but the request
    // waits for the next tick.
    wait(1.01);
    EXPECT_TRUE(sent(kInfo).empty());
    wait(1);
    EXPECT_EQ(sent(kInfo).size(), 1u);

    forgetSent();
    push(kInfo, state(2, 3, 0));
    wait(1.01);
    EXPECT_EQ(sent(kInfo).size(), 1u);
}

TEST_F(MysteryShopScreen, EachShortageSaysWhatIsShortAndBoundIngotsCountBothKinds) {
    answer(kHelp);
    openShop();
    Json priced = state(1);
    priced["items"][0].set("needid", 143);
    priced["items"][0].set("neednum", 60);
    // 50 unbound and 30 bound ingots make 80, which covers the price of 60 in item 143, though
    // neither kind does alone.
    server(purse(50, 30));
    push(kInfo, priced);
    EXPECT_EQ(colorOf("lab_detailPrice"), kWhite);
    EXPECT_TRUE(isShown("lab_bindTip"));
    tap("btn_buy");
    EXPECT_EQ(sent(kBuy).size(), 1u);

    // A shortage of 142 opens a dialog; the others ask the quick help about an item, with 140
    // asking for 141 and 452 for itself. helpItem is not read where a dialog is given.
    const struct {
        int needs;
        const char* dialog;
        int helpItem;
    } cases[] = {{142, "您的元宝不足，是否前往获取？", 0}, {140, nullptr, 141}, {452, nullptr, 452}};
    for (const auto& shortage : cases) {
        priced["items"][0].set("needid", shortage.needs);
        priced["items"][0].set("neednum", 1000000000);
        push(kInfo, priced);
        forgetSent();
        tap("btn_buy");
        EXPECT_EQ(colorOf("lab_detailPrice"), kPriceRed);
        EXPECT_TRUE(sent(kBuy).empty());
        if (shortage.dialog) {
            EXPECT_TRUE(showsText(shortage.dialog));
            tapText("取  消");
        } else {
            EXPECT_EQ(lastSent(kHelp)["itemid"], shortage.helpItem);
        }
        EXPECT_TRUE(isShown("MysteryShop"));
    }
}

TEST_F(MysteryShopScreen, LeavingSaysSoAndTheMainSceneClosesItOnlyWhenAsked) {
    openShop(false);
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    // Asserted, since the tap on the close button below needs the window.
    ASSERT_TRUE(isShown("MysteryShop"));
    tap("btn_close");
    EXPECT_EQ(sent("MODULE_ID_RANDOM_SHOP FUNC_CLOSE_WIN").size(), 1u);
    openShop(true);
    NotifyCenter::getInstance().postNotify(NotifyTag::GOTO_MAINSCENE);
    EXPECT_FALSE(isShown("MysteryShop"));
}

}  // namespace
