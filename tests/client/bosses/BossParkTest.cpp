/*
 * Checks the boss park page, which stands as page 3 of the boss frame, together with the wheel
 * that draws a boss and the cheer-up dialog. The first two tests call the wheel's static geometry
 * functions directly and need no running game. The others run in the game: an answer has to be
 * installed before the page or dialog asks, while a push stands for news that the server sends by
 * itself. The requests recorded on the way show when a tap reached the server and when it was held
 * back.
 */
#include <fmt/core.h>

#include <set>

#include "app/views/bosses/bossPark/BossSelView.h"
#include "app/views/bosses/bossPark/bossInspire.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

namespace {

constexpr const char* kChanges = "MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_SEND_CHANGEINFO";
constexpr const char* kEnter = "MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_ENTER_ACTIVITY";
constexpr const char* kShow = "MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_SHOW_BOSS_TURNTABLE";
constexpr const char* kQuote = "MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_REQ_CHEERUP_NEEDYB";

// Slots count head widths from the middle, so a head stands at 300 + 100 * slot. With 6 heads and
// the third drawn, head 3 is at 300, head 1 at 100 and head 6 at 600. Heads too far to one side
// wrap round by the count: with head 1 drawn, head 5 would be at slot 4 and stands at 4 - 6 = -2
// instead.
TEST(BossWheel, TheDrawnHeadStandsInTheMiddleAndEveryHeadHasAPlaceOfItsOwn) {
    const struct {
        int count, chosen;
        std::vector<float> slots;
    } cases[] = {{6, 3, {-2, -1, 0, 1, 2, 3}},
                 {6, 1, {0, 1, 2, 3, -2, -1}},
                 {6, 2, {-1, 0, 1, 2, 3, -2}},
                 {6, 6, {1, 2, -3, -2, -1, 0}},
                 {6, 5, {2, -3, -2, -1, 0, 1}},
                 {3, 2, {-1, 0, -2}},
                 {2, 2, {1, 0}},
                 {1, 1, {0}}};
    for (const auto& c : cases) {
        const std::vector<float> at = BossSelView::placement(c.count, c.chosen, 300, 100);
        std::vector<float> expected;
        for (const float slot : c.slots) expected.push_back(300 + 100 * slot);
        EXPECT_EQ(at, expected) << c.count << " heads, " << c.chosen << " drawn";
        // The set drops equal positions, so its size matches only when no two heads share a place.
        EXPECT_EQ(std::set<float>(at.begin(), at.end()).size(), at.size());
    }
}

// The way is the head's offset from the middle at 300, in most cases plus a whole turn of 600:
// from 480 it is 180 + 600 = 780, and from 200 it is -100 + 600 = 500. From 660 the offset of 360
// is enough without the extra turn. The two ways longer than 600 also have longer waits.
TEST(BossWheel, ASpinTravelsItsWholeDistance) {
    const std::tuple<float, float, double> cases[] = {{300, 600, 0.025},
                                                      {300 + 360, 360, 0.025},
                                                      {300 + 180, 780, 0.035},
                                                      {300 + 100, 700, 0.032},
                                                      {200, 500, 0.025}};
    for (const auto& [x, distance, wait] : cases) {
        const WheelSpin spin = BossSelView::spinFor(x, 300, 600);
        EXPECT_FLOAT_EQ(spin.distance, distance) << x;
        EXPECT_DOUBLE_EQ(spin.wait, wait) << x;
    }
    // The shares of all steps must add up to one, or the wheel would stop beside the drawn head.
    // The tolerance covers the rounding of many float additions.
    float sum = 0;
    for (int step = 1; step <= BossSelView::kSpinSteps; ++step) sum += BossSelView::stepShare(step);
    EXPECT_NEAR(sum, 1, 1e-4);
}

class BossPark : public InGame {
protected:
    void openPage() { open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 3}})); }
    // The cool-down is in seconds, so 65 reads as 01:05 on the page. Call this before openPage(),
    // so that the page's own request gets these numbers.
    void answerChanges(int left, int cooldown) {
        answer(kChanges, Json::parse(fmt::format(R"({{"send": ["{}", {{"LeftTimes": {}, "CDTime": {}}}]}})",
                                                 kChanges, left, cooldown)));
    }
};

TEST_F(BossPark, NoTriesLeftDisablesTheWayInForGood) {
    answer("MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_SEND_BASECONFIG");
    answerChanges(0, 0);
    openPage();
    EXPECT_EQ(text("page_3/lab_count"), "今日可挑战次数：0/100") << "no configuration yet";
    EXPECT_FALSE(find<Button>("page_3/btn_enter").isEnabled());
    // Two tries arrive while the page is open, yet the button that was disabled at zero stays
    // disabled.
    push(kChanges, R"({"LeftTimes": 2, "CDTime": 0})");
    EXPECT_FALSE(find<Button>("page_3/btn_enter").isEnabled());
}

TEST_F(BossPark, TheCoolDownEntersAtOnceAndOtherwiseTheBoxAsksOnceADay) {
    answerChanges(3, 65);
    answer(kEnter);
    openPage();
    EXPECT_EQ(text("page_3/lab_cd"), "01:05");
    tap("page_3/btn_enter");
    EXPECT_EQ(sent(kEnter).size(), 1u) << "no question during the cool-down";
    // The wait runs the 65 seconds out, and from then on a tap asks before it enters.
    wait(65);
    EXPECT_FALSE(isShown("page_3/node_cd"));

    tap("page_3/btn_enter");
    EXPECT_TRUE(showsText("是否前往BOSS乐园进行挑战？"));
    tap("CheckBox_Prompt");
    // The cancel sends nothing, so the count stays at 1. The next tap raises it to 2 without a box
    // because the tick was stored all the same.
    tapText("取  消");
    EXPECT_EQ(sent(kEnter).size(), 1u);
    tap("page_3/btn_enter");
    EXPECT_EQ(sent(kEnter).size(), 2u) << "the tick was kept, even with the cancel";
}

TEST_F(BossPark, TheWheelPushClosesTheFrameAndTheCallOutClosesTheWheelOnlyWhenItCameOut) {
    openPage();
    // ChooseID counts from 1, so 2 means the second boss is already drawn and the wheel offers the
    // challenge. That same boss has the head key with a path in it.
    push(
        kShow,
        R"({"BossData": [{"HeadIcon": 1, "QualityLv": 2, "MonName": "甲"}, {"HeadIcon": "../a", "QualityLv": 3,
        "MonName": "乙"}, {"HeadIcon": 3, "QualityLv": 4, "MonName": "丙"}], "ChooseID": 2})");
    EXPECT_FALSE(isShown("page_3"));
    ASSERT_NE(UIRootView::getBossSelView(), nullptr);
    EXPECT_FALSE(isShown("head_2/img_head")) << "a key that is no plain word shows no picture";
    EXPECT_TRUE(isShown("btn_challenge"));
    // Only the return code differs between the two replies: 0 leaves the wheel open and 1 closes
    // it.
    push("MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_CALLOUT_BOSS", R"({"retcode": 0})");
    EXPECT_NE(UIRootView::getBossSelView(), nullptr);
    push("MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_CALLOUT_BOSS", R"({"retcode": 1})");
    EXPECT_EQ(UIRootView::getBossSelView(), nullptr);
}

TEST_F(BossPark, TheWheelTakesANegativeChoiceForNoneAndAGradeOutOfRangeForTheNearestFrame) {
    openPage();
    // The grades -1 and 1000 lie below and above the range of frames, and the wheel must still
    // open with both.
    push(kShow, R"({"BossData": [{"HeadIcon": 1, "QualityLv": -1, "MonName": "甲"}, {"HeadIcon": 2,
        "QualityLv": 1000, "MonName": "乙"}], "ChooseID": -1})");
    ASSERT_NE(UIRootView::getBossSelView(), nullptr);
    EXPECT_TRUE(isShown("btn_draw"));
    EXPECT_FALSE(isShown("btn_challenge"));
    // A push without BossData must leave the wheel usable, with the draw still on offer.
    push(kShow, R"({"ChooseID": -1})");
    EXPECT_TRUE(isShown("btn_draw"));
}

TEST_F(BossPark, TheCheerUpStepsWithinItsRangeAndAsksAPriceAtEachChange) {
    // The price is worked out from each request, so a count of 1 is quoted at 1000000 and the
    // label shows which count was last asked for.
    answer(kQuote, Json::parse(fmt::format(
                       R"({{"send": ["{}", {{"needyb": "${{req.CheerUpTimes * 1000000}}"}}]}})", kQuote)));
    open(PanelID::CheerUpPanel);
    auto& dialog = dynamic_cast<bossInspire&>(*UIRootView::getInspireView());
    // The dialog starts at 1, so four single steps make 5.
    for (int i = 0; i < 4; ++i) tap("btn_add1");
    EXPECT_EQ(dialog.count(), 5);
    forgetSent();
    // 5 - 10 would be -5 and is held at 1. The count did change, so one price is asked.
    tap("btn_sub10");
    EXPECT_EQ(dialog.count(), 1);
    EXPECT_EQ(sent(kQuote).size(), 1u);
    tap("btn_sub1");
    EXPECT_EQ(sent(kQuote).size(), 1u) << "nothing below 1, and nothing asked";
    EXPECT_EQ(text("lab_price"), "1000000");
    // The fraction is cut off, not rounded: 12.7 becomes 12, and the request carries the same
    // number.
    type("lab_count_edit", "12.7");
    EXPECT_EQ(dialog.count(), 12);
    EXPECT_EQ(sent(kQuote).back()["CheerUpTimes"], 12);
    type("lab_count_edit", "1");
    forgetSent();
    // The player cannot pay even the price of one, so the purchase ends in a question and no
    // cheer-up request leaves the client.
    tap("btn_buy");
    EXPECT_TRUE(showsText("您的元宝不足，是否前往获取？"));
    EXPECT_TRUE(sent("MODULE_ID_SINGLE_BOSS_HOME FUNC_ID_DO_CHEERUP").empty());
}

// The cheer-up dialog is as tall as what it holds: the buy button stands under the price, not a wide blank
// band below it.
TEST_F(BossPark, TheCheerUpDialogIsAsTallAsItsContent) {
    goTo("bosses/cheer");
    const Node& dialog = find("panel_cheer");
    // The limit is a share of the dialog's own height, so it still fits when the dialog grows or
    // shrinks with its content.
    EXPECT_LT(largestEmptyBand(dialog), dialog.getContentSize().height / 6);
}

}  // namespace
