/*
 * Checks how the training house writes amounts, and the two dialogs that server pushes open: a
 * fight's result and the prompt to collect. A result starts a countdown of five seconds that ends
 * in a single request, to go on after a win or to leave after a loss, and leaving by hand stops
 * it. The last test keeps a forced guide open, under which neither dialog may stay or send.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"
#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kResult = "MODULE_ID_EXERCISE_ROOM FUNC_ID_SHOW_PRIZE";
constexpr const char* kPrompt = "MODULE_ID_EXERCISE_ROOM FUNC_ID_NOTIFY_DRAW";
constexpr const char* kNext = "MODULE_ID_EXERCISE_ROOM FUNC_ID_CONTINUE_FIGHT";
constexpr const char* kLeave = "MODULE_ID_EXERCISE_ROOM FUNC_ID_LEAVE";
constexpr const char* kCollect = "MODULE_ID_EXERCISE_ROOM FUNC_ID_DRAWGIFT";

// Item 406 is missing from the former yield, so its row compares 3 with 0. Two items in the
// current yield fill two rows, and the third stays hidden.
constexpr const char* kWon = R"({"code": 0, "prizes": [{"id": 141, "num": 5000}],
    "curofflineprize": [{"id": 141, "num": 123000}, {"id": 406, "num": 3}],
    "lastofflineprize": [{"id": 141, "num": 99999}]})";

using TrainingHouse = InGame;

TEST(TrainingHouseCount, HundredMillionsAndTenThousandsAreRoundedDown) {
    // The cases sit on both sides of the thresholds. 99999 is still written in full and 100000 is
    // the first to be shortened, to 10 ten-thousands; 99999999 is cut to 9999 and not rounded up
    // to a hundred million.
    const struct {
        int64_t amount;
        const char* text;
    } cases[] = {{0, "0"},         {99999, "99999"},     {100000, "10万"},
                 {123456, "12万"}, {99999999, "9999万"}, {250000000, "2亿"}};
    for (const auto& c : cases) EXPECT_EQ(trainingHouseCount(c.amount), c.text) << c.amount;
}

TEST_F(TrainingHouse, AWonFightComparesTheYieldAndGoesOnByItselfUnlessThePlayerLeaves) {
    push(kResult, Json::parse(kWon));
    EXPECT_EQ(text("TrainingHouseResultView/lab_curResNum1"), "12万/小时");
    EXPECT_EQ(text("TrainingHouseResultView/lab_lastResNum1"), "99999");
    EXPECT_EQ(text("TrainingHouseResultView/lab_lastResNum2"), "0") << "an item the former yield lacks";
    EXPECT_FALSE(isShown("TrainingHouseResultView/row_3"));
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动进入下一关");
    // Nothing may be sent after 4.5 seconds, and exactly one request after 5.5, so the countdown
    // can neither end early nor fire twice.
    wait(4.5);
    EXPECT_TRUE(sent(kNext).empty());
    wait(1);
    EXPECT_EQ(sent(kNext).size(), 1u);
    EXPECT_TRUE(sent(kLeave).empty());
    EXPECT_FALSE(isShown("TrainingHouseResultView"));

    push(kResult, Json::parse(kWon));
    EXPECT_EQ(find<Button>("btn_Rechallenge").getTitleText(), "领取离开");
    tap("btn_Rechallenge");
    wait(6);
    EXPECT_EQ(sent(kLeave).size(), 1u);
    EXPECT_EQ(sent(kNext).size(), 1u) << "leaving stops the countdown";
}

TEST_F(TrainingHouse, ALostFightOffersOnlyLeavingAndLeavesByItself) {
    // Code 0 in the won result and 2 here: with this code the countdown and the remaining button
    // both lead to leaving.
    push(kResult, R"({"code": 2, "prizes": [], "curofflineprize": [{"id": 141, "num": 800}]})");
    EXPECT_FALSE(isShown("btn_Exit"));
    EXPECT_EQ(find<Button>("btn_Rechallenge").getTitleText(), "立刻离开");
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动离开");
    EXPECT_FALSE(isShown("TrainingHouseResultView/layout/reward")) << "no box for prizes that there are not";
    wait(5.5);
    EXPECT_EQ(sent(kLeave).size(), 1u);
    EXPECT_TRUE(sent(kNext).empty());
}

TEST_F(TrainingHouse, APromptWithItemsOpensOneCollectionAndAnEmptyPushOpensNothing) {
    push(kPrompt, R"({"items": []})");
    push(kResult, "");
    settle();
    EXPECT_FALSE(isShown("TrainingHouseAutoFightRewardView"));
    EXPECT_FALSE(isShown("TrainingHouseResultView"));

    push(kPrompt, R"({"items": [{"id": 156, "num": 1805000}, {"id": 999999, "num": 4}]})");
    const std::vector<Ref<Node>> rows = find<ListView>("ListView_Reward").getItems();
    ASSERT_EQ(rows.size(), 2u);
    // 1805000 is 180.5 ten-thousands and is cut to 180. The unknown item keeps its row here and
    // only loses its name, unlike in the room's yield list, which drops such an item.
    EXPECT_EQ(rows[0]->find<Label>("lab_resNum").getString(), "180万");
    EXPECT_EQ(rows[1]->find<Label>("lab_name").getString(), "") << "an item the static data lacks";
    tapAt({8, 8});  // the shade, beside the box
    EXPECT_EQ(sent(kCollect).size(), 1u);
    EXPECT_FALSE(isShown("TrainingHouseAutoFightRewardView"));
}

TEST_F(TrainingHouse, UnderAForcedGuideNeitherDialogStaysOrSends) {
    auto& guide = dynamic_cast<GuideView&>(*View_Guide::getInstance());
    // The guide's single step waits for a condition that is never true, so the guide cannot finish
    // by itself and has to be closed at the end. The six seconds below outlast the result's
    // countdown, so a request from a dialog that was only hidden would be noticed.
    guide.openGuide({.id = 2, .tag = "other", .steps = [] {
                         return std::vector<GuideStep>{{guideOp::wait([](ForcedGuide&) { return false; })}};
                     }});
    push(kResult, Json::parse(kWon));
    push(kPrompt, R"({"items": [{"id": 141, "num": 10}]})");
    wait(6);
    EXPECT_FALSE(isShown("TrainingHouseResultView"));
    EXPECT_FALSE(isShown("TrainingHouseAutoFightRewardView"));
    EXPECT_TRUE(sent(kNext).empty());
    EXPECT_TRUE(sent(kLeave).empty());
    EXPECT_TRUE(sent(kCollect).empty());
    guide.closeGuide();
}

}  // namespace
