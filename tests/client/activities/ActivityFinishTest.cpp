/*
 * Shows the window that ends an activity by pushing transactions of the test's own, then checks
 * how it closes and which commit goes back. A challenge answers its transaction when it times out;
 * a sweep that times out does not. Each test uses fresh TranIDs, so the recorded answers tell the
 * settlements apart.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kCommit = "CM_TRAN_COMMIT";

/// Settlements of the test's own transactions, which no rule answers.
class ActivityFinish : public InGame {
protected:
    // Hint is JSON packed as a string inside the message, so it is formatted first; doubled braces
    // are literal ones to fmt.
    void showSettlement(int tranID, int status, bool sweep, int left, int64_t count = 30) {
        const std::string hint = fmt::format(
            R"({{"Status": {}, "QuickFinish": {}, "LeftTimes": {}, "PrizeInfo": [["将魂", 7323, {}, 3], ["技能书页", 242, 5, 1]]}})",
            status, sweep ? "true" : "false", left, count);
        push("SM_ADD_TRAN",
             Json::object({{"TranID", tranID}, {"TranType", "tranSingleFubenEnding"}, {"Hint", hint}}));
    }
    // All commits of the test so far, in sending order, as "TranID:Result".
    std::vector<std::string> answers() const {
        std::vector<std::string> shown;
        for (const Json& commit : sent(kCommit))
            shown.push_back(fmt::format("{}:{}", commit["TranID"].asInt(), commit["Result"].asInt()));
        return shown;
    }
};

TEST_F(ActivityFinish, AChallengeWithoutTriesLeavesByItselfAndAnswersTheWayOut) {
    showSettlement(900, 1, false, 0, 123456);
    EXPECT_FALSE(find<Button>("btn_Exit").isEnabled());
    EXPECT_EQ(find<Label>("lab_leftTimes").getTextColor(), TextColor::cl_red);
    // 123456 is cut to whole ten-thousands, 12.
    EXPECT_EQ(text("prize_1/lab_count"), "12万");
    EXPECT_TRUE(isShown("ui_succeeded_bg"));
    wait(1);
    EXPECT_EQ(text("lab_AutoExitTip"), "4秒后自动退出");
    wait(4);
    EXPECT_FALSE(isShown("btn_Exit"));
    EXPECT_EQ(answers(), std::vector<std::string>{"900:2"});
}

TEST_F(ActivityFinish, ASweepAsksForTheCountersAndLeavesWithoutAnAnswer) {
    showSettlement(901, 0, true, 2);
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_SINGLECOPY SEND_CHANGEINFO").size(), 1u);
    EXPECT_TRUE(isShown("ui_failed_bg"));
    tap("btn_Rechallenge");
    EXPECT_FALSE(isShown("btn_Rechallenge"));
    showSettlement(902, 1, true, 2);
    // Just past the five-second countdown.
    wait(5.1);
    EXPECT_FALSE(isShown("btn_Exit"));
    EXPECT_TRUE(answers().empty()) << "a sweep's way out is left to the server";
    showSettlement(903, 1, true, 2);
    // Pressing the button does answer, with 1, unlike the timeout above.
    tap("btn_Exit");
    EXPECT_EQ(answers(), std::vector<std::string>{"903:1"});
}

TEST_F(ActivityFinish, ANewerSettlementSendsTheOlderAwayAnswered) {
    showSettlement(904, 1, true, 1);
    wait(2);
    showSettlement(905, 1, false, 1);
    EXPECT_EQ(answers(), std::vector<std::string>{"904:2"}) << "whatever its mode";
    wait(1);
    EXPECT_EQ(text("lab_AutoExitTip"), "4秒后自动退出") << "a fresh countdown";
    tap("btn_Rechallenge");
    EXPECT_EQ(answers(), (std::vector<std::string>{"904:2", "905:2"}));
}

}  // namespace
