/*
 * Plays the server to the soul lottery and to its score shop, and checks prices, countdown, prizes
 * and the requests sent. The first fixture opens the lottery and then pushes its records; it can
 * also set the purse on the test server. The second pushes prices and score before it opens the
 * shop, and the offers after. Both silence the windows' requests first, so that what is shown
 * comes from the pushes.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_LOTTERYWEAPONSOUL FUN_BASE_INFO";
constexpr const char* kChange = "MODULE_ID_LOTTERYWEAPONSOUL FUN_CHG_INFO";
constexpr const char* kOne = "MODULE_ID_LOTTERYWEAPONSOUL FUN_ONE_YBDRAW";
constexpr const char* kMulti = "MODULE_ID_LOTTERYWEAPONSOUL FUN_MULTI_YBDRAW";
constexpr int kIngots = 142, kBoundIngots = 143;

/// Prices of 100 and 900 and a state of the test's own; the server answers nothing by itself.
class SoulLottery : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kBase, kChange, kOne, kMulti}) answer(request);
    }
    // Takes all there is before giving, so that the player ends with exactly the count; 0 stops
    // after the taking.
    void own(int currency, int64_t count) {
        server(Json::parse(
            fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", currency)));
        if (count > 0) give(currency, count);
    }
    void openWith(int64_t freeIn, int mustGain = 3) {
        open(PanelID::LotteryWeaponSoulPanel);
        push(kBase, R"({"OneNeedYB": 100, "MultiNeedYB": 900})");
        push(kChange,
             Json::object({{"MustGetLeftTimes", mustGain}, {"FreeDrawLeftTime", freeIn}, {"CurrScore", 12}}));
    }
};

TEST_F(SoulLottery, AFreeDrawNeedsNoIngotsAndOtherwiseOnlyUnboundOnesPay) {
    own(kIngots, 0);
    own(kBoundIngots, 5000);
    openWith(0);
    // The 5000 bound ingots do not cover the price of 900, so it is red. The single draw below
    // still goes out with no unbound ingots, because a FreeDrawLeftTime of 0 makes it free.
    EXPECT_EQ(find<Label>("lab_yb2").getTextColor(), TextColor::cl_red);
    tap("btn_one");
    EXPECT_EQ(sent(kOne).size(), 1u);
    tap("btn_multi");
    EXPECT_TRUE(sent(kMulti).empty()) << "bound ingots do not pay";
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    tapText("取  消");

    push(kChange, R"({"MustGetLeftTimes": 0, "FreeDrawLeftTime": 3600, "CurrScore": 13})");
    forgetSent();
    tap("btn_one");
    EXPECT_TRUE(sent(kOne).empty()) << "the countdown runs";
    tapText("取  消");

    // Exactly 900 is enough: the price turns white without a new record, and the draw goes out.
    own(kIngots, 900);
    EXPECT_EQ(find<Label>("lab_yb2").getTextColor(), TextColor::cl_white) << "the purse's change redraws";
    tap("btn_multi");
    EXPECT_EQ(sent(kMulti).size(), 1u);
}

TEST_F(SoulLottery, TheCountdownEndsInTheFreeDrawAndTheGuaranteeCountsDown) {
    openWith(3);
    EXPECT_EQ(text("panel_free/lab_time"), "00:00:03后免费");
    EXPECT_EQ(text("lab_mustGain"), "3次");
    EXPECT_EQ(text("lab_score"), "12");
    EXPECT_FALSE(isShown("panel_free/lab_free"));
    // The client counts the seconds down by itself, from 3 to 1 to 0, with no push between; at 0
    // the free label takes the place of the time and the price.
    wait(2);
    EXPECT_EQ(text("panel_free/lab_time"), "00:00:01后免费");
    wait(1);
    EXPECT_TRUE(isShown("panel_free/lab_free"));
    EXPECT_FALSE(isShown("panel_free/lab_time"));
    EXPECT_FALSE(isShown("panel_yb"));
    // At 0 left the guarantee falls on this draw, and the text says so instead of counting 0.
    push(kChange, R"({"MustGetLeftTimes": 0, "FreeDrawLeftTime": 0, "CurrScore": 13})");
    EXPECT_EQ(text("lab_mustGain"), "本次");
}

// The price and the countdown under it stand clear of each other and of the draw button.
TEST_F(SoulLottery, TheCountdownStandsClearOfThePriceAndTheButton) {
    openWith(3600);
    const auto& countdown = find<Label>("panel_free/lab_time");
    // Measured by the inked lines and not by the label's box, which may hold empty space around
    // the letters. The lines are in the label's own coordinates and need turning into the world's.
    for (const Rect& line : countdown.getInkedLines()) {
        const Rect ink = countdown.nodeToWorld().apply(line);
        EXPECT_GE(ink.bottom() - find("btn_one").getWorldBox().top(), 6);
        EXPECT_GE(find("panel_yb").getWorldBox().bottom() - ink.top(), 2);
    }
}

TEST_F(SoulLottery, AResultShowsFiveAtMostCentredAndSkipsUnknownItems) {
    openWith(0);
    push(
        kOne,
        R"({"drawitems": [{"id": 9300, "num": 1}, {"id": 99999, "num": 1}, {"id": 9305, "num": 2, "effect": 1}]})");
    // Two known items remain of three. The first stands left of the middle by half the count in
    // whole steps of 100: 2 / 2 gives -100, and for the five below, 5 / 2 rounds down to 2 and
    // gives -200.
    EXPECT_EQ(find("panel_result/draw_0").getPosition().x, -100);
    EXPECT_EQ(find("panel_result/draw_1").getPosition().x, 0) << "an unknown item takes no place";
    EXPECT_FALSE(isShown("panel_result/draw_2"));

    Json eight = Json::array();
    for (int i = 0; i < 8; ++i) eight.push(Json::object({{"id", 9300}, {"num", 2}}));
    push(kMulti, Json::object({{"drawitems", eight}}));
    EXPECT_TRUE(isShown("panel_result/draw_4"));
    EXPECT_FALSE(isShown("panel_result/draw_5"));
    EXPECT_EQ(find("panel_result/draw_0").getPosition().x, -200);
}

}  // namespace

namespace {

constexpr const char* kShop = "MODULE_ID_LOTTERYWEAPONSOUL FUN_SHOW_SCORE_SHOP";
constexpr const char* kExchange = "MODULE_ID_LOTTERYWEAPONSOUL FUN_SCORE_EXCHANGE_ITEM";

/// Two souls of the test's own: the first with seven offers, the second with one that costs nothing.
class SoulScoreShop : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kBase, kChange, kShop, kExchange}) answer(request);
    }
    void openWith(int score) {
        push(kBase, R"({"OneNeedYB": 100, "MultiNeedYB": 900})");
        push(kChange, Json::object({{"MustGetLeftTimes", 1}, {"FreeDrawLeftTime", 0}, {"CurrScore", score}}));
        open(PanelID::LotteryScoreWeaponSoulPanel);
        Json first = Json::array();
        // Offer id costs 4 * id, so a score of 10 covers the first two, 4 and 8, but not the
        // third, 12.
        for (int id = 1; id <= 7; ++id) {
            first.push(Json::object({{"id", id}, {"itemid", 9300}, {"itemnum", id}, {"needscore", 4 * id}}));
        }
        push(kShop, Json::array({Json::object({{"PowerSoulID", 3}, {"ExchangeItemList", first}}),
                                 Json::parse(R"({"PowerSoulID": 5, "ExchangeItemList": [
                                     {"id": 9, "itemid": 9305, "itemnum": 1, "needscore": 0}]})")}));
    }
};

TEST_F(SoulScoreShop, SixOffersAGroupPricedAgainstTheScore) {
    openWith(10);
    EXPECT_TRUE(isShown("group_3/offer_5"));
    EXPECT_FALSE(isShown("group_3/offer_6"));
    EXPECT_EQ(text("group_3/offer_1/lab_price"), "积分：8");
    EXPECT_EQ(text("lab_score"), "10");

    tap("group_3/offer_1/btn_exchange");
    tapText("兑换");
    // offer_1 counts from 0, so it is the entry with id 2 and price 8; the request carries that id
    // and not the index.
    EXPECT_EQ(lastSent(kExchange), Json::parse(R"({"PowerSoulID": 3, "ItemShopID": 2, "BuyNum": 1})"));
    tap("group_5/offer_0/btn_exchange");
    EXPECT_FALSE(showsText("兑换")) << "a price of 0 does nothing";
}

TEST_F(SoulScoreShop, ASoulThatTheThemeLacksShowsItsOffersWithoutAName) {
    openWith(10);
    // The number -1 has no name picture to show, and the offers must not be lost along with it.
    push(
        kShop,
        R"([{"PowerSoulID": -1, "ExchangeItemList": [{"id": 1, "itemid": 9300, "itemnum": 1, "needscore": 4}]}])");
    EXPECT_FALSE(isShown("group_-1/img_name"));
    EXPECT_TRUE(isShown("group_-1/offer_0"));
}

TEST_F(SoulScoreShop, AShortScoreLeadsBackToTheLottery) {
    // A score of 3 is one short of the first offer's 4. Confirming the notice closes the shop and
    // opens the lottery, to which btn_one belongs.
    openWith(3);
    tap("group_3/offer_0/btn_exchange");
    EXPECT_TRUE(showsText("器魂积分不足"));
    tapText("确  认");
    EXPECT_TRUE(isShown("btn_one"));
    EXPECT_FALSE(isShown("group_3")) << "the shop closes with the others";
}

}  // namespace
