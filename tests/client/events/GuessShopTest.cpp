/*
 * Tests the exchange shop, and the catch-monster page that opens the same shop with a score of its
 * own. One push lays out the goods and another says how many exchanges each has left, which also
 * sets the chosen count back to 1. Steps and typing then move the count, and the count's cost
 * against the score decides whether a purchase is sent. The score is handed over when the shop is
 * created and can be raised later by a push.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/views/events/limitActivity/WorldCubShopView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kGoods = "MODULE_ID_WORLDCUP_GUESSSCORE_SHOP FUNC_ACK_SHOP_BASEINFO";
constexpr const char* kLimits = "MODULE_ID_WORLDCUP_GUESSSCORE_SHOP FUNC_ACK_SHOP_BUYINFO";
constexpr const char* kBuy = "MODULE_ID_WORLDCUP_GUESSSCORE_SHOP FUNC_BUY_ITEM";

/// The guessing's shop, opened with a score of 100 on goods of its own.
class GuessShop : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        answer("MODULE_ID_WORLDCUP_GUESSSCORE_SHOP FUNC_QUERY_SHOP_INFO");
        UIRootView::addGeneralView(
            Features::getInstance().createView("WorldCubShopView", Json::object({{"guessScore", 100}})));
        settle();
        // The goods are numbered 5 to 7 but stand in places 1 to 3, so a mix-up of number and
        // place cannot go unnoticed.
        push(kGoods,
             R"([{"idx": 5, "id": 406, "num": 2, "needscore": 30}, {"idx": 6, "id": 407, "needscore": 10},
                         {"idx": 7, "id": 408, "needscore": 10}])");
    }
    /// The first goods with that many exchanges left; the count starts again at 1.
    void leave(int64_t left) {
        // buycount is the number still left, not the number bought. The bare 1 under "c" is no
        // record and has to be passed over, and goods 7 get no record at all.
        push(kLimits,
             fmt::format(R"({{"a": {{"idx": 5, "buycount": {}}}, "b": {{"idx": 6, "buycount": 3}}, "c": 1}})",
                         left));
    }
    int64_t count() { return find<WorldCubShopView>("WorldCubShopView").count(); }
};

TEST_F(GuessShop, StepsAndTypingKeepWithinTheExchangesLeft) {
    struct Case {
        int64_t left;
        std::vector<const char*> moves;
        int64_t count;
    };
    // With 5 left, 1 plus 10 is held at 5. With none left, a step of 1 leaves the count at 1,
    // while a step of 10 or a typed 4 brings it to 0. The steps ignore a limit of -2: 1 + 1 + 10 =
    // 12. Going down stops at 1, so 1 + 1 + 1 - 10 gives 1. Typed text that yields nothing above 0
    // changes nothing, which keeps the 7 after "0" and "x", and 7.9 counts as 7.
    const Case cases[] = {
        {5, {"btn_add10"}, 5}, {5, {"btn_add10", "btn_add1"}, 5},
        {0, {"btn_add1"}, 1},  {0, {"btn_add10"}, 0},
        {0, {"=4"}, 0},        {-2, {"btn_add1", "btn_add10"}, 12},
        {-2, {"=5"}, -2},      {20, {"btn_add1", "btn_add1", "btn_sub10"}, 1},
        {20, {"btn_sub1"}, 1}, {20, {"=7"}, 7},
        {3, {"=7"}, 3},        {20, {"=7", "=0", "=x"}, 7},
        {20, {"=7.9"}, 7},     {20, {"=3", "=-4"}, 3},
    };
    for (const Case& c : cases) {
        // Puts the count back to 1, so the cases do not depend on their order.
        leave(c.left);
        for (const char* move : c.moves) {
            // A leading '=' means typing the rest of the string into the field, and move + 1 skips
            // that mark. Other moves are names of buttons to tap.
            if (move[0] == '=')
                type("edit_count", move + 1);
            else
                tap(move);
        }
        EXPECT_EQ(count(), c.count) << c.left << " left, " << c.moves.size() << " moves";
    }
    leave(0);
    EXPECT_FALSE(find<Button>("btn_buy").isEnabled());
    EXPECT_TRUE(isShown("Node_Item_1/cell/lab_soldOut"));
    EXPECT_TRUE(showsText("今日可兑换0次"));
    EXPECT_FALSE(isShown("Node_Item_3/cell/node_price")) << "goods without a record have none left";
}

TEST_F(GuessShop, TheMarkStandsOnTheChosenPlaceAndTheScoreDecidesTheBuy) {
    leave(9);
    tap("Node_Item_2/cell");
    EXPECT_TRUE(isShown("Node_Item_2/cell/img_select")) << "the place, not the goods' number";
    EXPECT_FALSE(isShown("Node_Item_1/cell/img_select"));
    tap("Node_Item_1/cell");
    // From 1 the two steps lead to 3, which costs 3 * 30 = 90 of the 100. Buying does not reset
    // the count, so the next step makes it 4 and the cost 120, and that purchase is not sent.
    tap("btn_add1");
    tap("btn_add1");
    EXPECT_EQ(find<Label>("lab_cost").getTextColor(), TextColor::cl_white);
    tap("btn_buy");
    EXPECT_EQ(lastSent(kBuy), Json::parse(R"({"idx": 5, "count": 3})"));
    tap("btn_add1");
    EXPECT_EQ(find<Label>("lab_cost").getTextColor(), TextColor::cl_red) << "120 of 100";
    tap("btn_buy");
    EXPECT_EQ(sent(kBuy).size(), 1u);
    wait(1);
    EXPECT_TRUE(showsText("当前拥有积分不足！"));

    // The cost is still 120 and now affordable. The button goes by the score of the moment, not by
    // the red that the label still shows.
    push("MODULE_ID_ACTIVITY_WORLDCUP_GUESS FUNC_ID_UPDATE_SCORE", R"({"GuessScore": 500})");
    EXPECT_EQ(text("lab_score"), "500");
    EXPECT_EQ(find<Label>("lab_cost").getTextColor(), TextColor::cl_red) << "the cost keeps its colour";
    tap("btn_buy");
    EXPECT_EQ(sent(kBuy).size(), 2u);
}

/// The sandbox's catch-monster event (tab 30).
class CatchMonster : public InGame {
protected:
    void open() {
        // The change request is answered here without a score, so the shop finds 0 until a test
        // pushes one.
        answer("MODULE_ID_ACTIVITY_CATCH_MONSTER FUN_CHG_INFO");
        // This class's open() hides the inherited one of the same name, so the call has to be
        // qualified.
        InGame::open(PanelID::LimitActivityPanel, Json::object({{"frameID", 30}}));
        settle();
    }
};

TEST_F(CatchMonster, TheRulesAndTheShopStandApartWithinTheHeader) {
    open();
    const Rect rules = find("btn_rule").getWorldBox();
    const Rect shop = find("btn_shop").getWorldBox();
    const Rect header = find("btn_rule").getParent()->getWorldBox();
    EXPECT_GE(rules.bottom() - shop.top(), 6) << "two buttons that touch read as one";
    // The origin is the lower left corner. For an upright rectangle, having that and the upper
    // right corner inside the header means that all of it is inside.
    for (const Rect& each : {rules, shop})
        EXPECT_TRUE(header.contains(each.origin) && header.contains({each.right(), each.top()}));
}

TEST_F(CatchMonster, ProgressColoursClaimsByStateAndTheShopTakesTheScoreItHas) {
    open();
    tap("btn_shop");
    EXPECT_EQ(text("WorldCubShopView/lab_score"), "0") << "no score has come";
    tap("btn_close");

    const char* base = "MODULE_ID_ACTIVITY_CATCH_MONSTER FUN_BASE_INFO";
    push(base,
         R"({"timeDesc": "今日", "entryList": [{"idx": 1, "checkValue": 10}, {"idx": 2, "checkValue": 30},
                                                     {"idx": 3, "checkValue": 50}]})");
    push(base,
         R"({"timeDesc": "今日", "entryList": [{"idx": 1, "checkValue": 10}, {"idx": 2, "checkValue": 30},
                                                     {"idx": 3, "checkValue": 50}]})");
    EXPECT_EQ(find("panel_time").getChildrenCount(), 1) << "a repeated base replaces its texts";
    const char* change = "MODULE_ID_ACTIVITY_CATCH_MONSTER FUN_CHG_INFO";
    // btnflag 2 can be claimed, 1 cannot yet, and 3 is already claimed, where a mark takes the
    // button's place. The second target misses its 30 by one and stays red. Number 99 is not among
    // the base's entries and must do no harm.
    push(change, R"({"score": 77, "entryList": [{"idx": 1, "value": 10, "btnflag": 2},
        {"idx": 2, "value": 29, "btnflag": 1}, {"idx": 3, "value": 50, "btnflag": 3}, {"idx": 99, "value": 1}]})");
    EXPECT_EQ(text("lab_score"), "当前搜捕积分：77");
    EXPECT_EQ(text("target_1/lab_progress"), "10/10");
    EXPECT_EQ(find<Label>("target_1/lab_progress").getTextColor(), (Color{9, 214, 47}));
    EXPECT_EQ(find<Label>("target_2/lab_progress").getTextColor(), TextColor::cl_red);
    EXPECT_TRUE(find<Button>("target_1/btn_claim").isEnabled());
    EXPECT_FALSE(find<Button>("target_2/btn_claim").isEnabled());
    EXPECT_TRUE(isShown("target_3/img_claimed"));
    EXPECT_FALSE(isShown("target_3/btn_claim"));
    tap("target_1/btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_CATCH_MONSTER FUN_DRAW_GIFT"), Json::parse(R"({"entryIdx": 1})"));

    // This message carries only the score. It has to reach both the page's label and the shop
    // opened afterwards, which was at 0 when opened earlier.
    push("MODULE_ID_ACTIVITY_CATCH_MONSTER FUNC_ID_UPDATE_SCORE", R"({"CatchMonScore": 90})");
    EXPECT_EQ(text("lab_score"), "当前搜捕积分：90");
    tap("btn_shop");
    EXPECT_EQ(text("WorldCubShopView/lab_score"), "90");
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_CATCH_MONSTER FUN_BASE_INFO").size(), 1u) << "asked once a frame";
}

}  // namespace
