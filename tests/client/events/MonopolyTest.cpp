/*
 * Plays the dice board through the running client: a test pushes server messages or taps the go
 * button, lets time pass, and checks the token's grid, the texts drawn and the requests sent. How
 * a request is answered must be set before the board opens or the button is tapped. A roll leads
 * to a move request, the walk to a trigger request once it has ended, and that answer opens the
 * grid's dialog.
 */
#include "app/views/events/monopoly/monopolyView.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

// Module and function share one string, and answer, push and sent take the same form, so a single
// constant serves both directions.
constexpr const char* kChange = "MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_SEND_CHGINFO";
constexpr const char* kRoll = "MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_ROLL_DICE";
constexpr const char* kMove = "MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_MOVE_ONCE";
constexpr const char* kTrigger = "MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_TRIGGER";
constexpr const char* kBuy = "MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_BUY_DICETIMES";

/// The limited events' frame on the dice board.
class DiceBoard : public InGame {
protected:
    void openBoard() {
        open(PanelID::LimitActivityPanel, Json::object({{"frameID", 34}}));
        settle();
    }
    monopolyView& board() { return find<monopolyView>("monopolyView"); }
    Button& go() { return find<Button>("btn_go"); }
};

}  // namespace

TEST_F(DiceBoard, ARollWalksTheTokenToItsGridAndOpensThatGridsDialog) {
    // Two ahead of the start lies a message grid.
    answer(
        kRoll,
        R"({"set": {"wheels.rmTarget": 2}, "send": ["MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_ROLL_DICE", {"DiceNum": 2}]})");
    openBoard();
    EXPECT_EQ(text("txt_count"), "3/5");
    tap("btn_go");
    settle();
    EXPECT_FALSE(go().isEnabled());
    // With the die rolling for 1.8 seconds, 1.7 falls just short of the move request and the next
    // 0.3 passes it.
    wait(1.7);
    EXPECT_TRUE(sent(kMove).empty()) << "the die rolls for 1.8 seconds";
    wait(0.3);
    EXPECT_EQ(sent(kMove).size(), 1u);
    // The walk starts at about 1.8 seconds and takes two more for two grids. At 3.2 the index
    // already names the target, but the trigger waits for the token to arrive; at 4.2 it has gone
    // out.
    wait(1.2);
    EXPECT_EQ(board().startGridIdx(), 2);
    EXPECT_TRUE(sent(kTrigger).empty()) << "a second a grid";
    wait(1);
    EXPECT_EQ(sent(kTrigger).size(), 1u);
    EXPECT_TRUE(isShown("MonopolyDialog/lab_msg"));
    EXPECT_TRUE(go().isEnabled());
    const Node& token = find("node_role");
    // Grid nodes are numbered from one and the index from zero, so index 2 stands on grad_3.
    EXPECT_NEAR(token.getWorldBox().center().x, find("grad_3").getWorldBox().center().x, 1);
    tap("btn_sure");
    EXPECT_FALSE(isShown("MonopolyDialog"));
}

TEST_F(DiceBoard, ATargetBeyondTheTrackEndsTheWalkAtItsLastGridAndOneBehindWalksBack) {
    answer(kMove);
    answer(kTrigger);
    openBoard();
    push(kMove, R"({"MoveTargIdx": 25})");
    // At a second a grid, 25 seconds are enough for any walk toward 25, which stops at the last
    // grid.
    wait(25);
    EXPECT_EQ(board().startGridIdx(), monopolyView::kLastGrid);
    EXPECT_EQ(sent(kTrigger).size(), 1u);
    push(kMove, R"({"MoveTargIdx": 17})");
    wait(3.2);
    EXPECT_EQ(board().startGridIdx(), 17);
    EXPECT_EQ(sent(kTrigger).size(), 2u);
    push(kMove, R"({"MoveTargIdx": 17})");
    settle();
    EXPECT_EQ(sent(kTrigger).size(), 3u) << "no walk to where it stands";
    push("MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_GO_BACK_START");
    settle();
    EXPECT_EQ(board().startGridIdx(), 0);
}

TEST_F(DiceBoard, TheDiceCountItsRecoveryAndThePurchase) {
    struct Case {
        int minutes;
        bool shown;
        const char* text;
    };
    openBoard();
    // 75 minutes split into 1 hour and 15, while 59 stay minutes alone. Zero still draws the line;
    // only the negative value hides it.
    for (const Case& c : {Case{75, true, "1时15分后恢复一次"}, Case{59, true, "59分后恢复一次"},
                          Case{0, true, "0分后恢复一次"}, Case{-1, false, ""}}) {
        push(kChange, Json::object({{"LeftTimes", 0},
                                    {"MaxFreeTimes", 5},
                                    {"LeftMiniAddFreeTime", c.minutes},
                                    {"BuyDiceTimeNeedYB", 40},
                                    {"CurrGridIdx", 0}}));
        settle();
        EXPECT_EQ(isShown("txt_desc"), c.shown) << c.minutes;
        if (c.shown) EXPECT_EQ(text("txt_desc"), c.text);
    }
    EXPECT_EQ(text("txt_count"), "0/5");
    // No dice left: the go button offers the purchase, at the price of the change info.
    tap("btn_go");
    EXPECT_TRUE(sent(kRoll).empty());
    tapText("确  认");
    // The count starts at one, so adding ten gives 11, and 11 times 40 is 440.
    tap("Button_AddTen");
    EXPECT_EQ(text("Text_ItemPrice"), "440");
    tap("Button_Buy");
    EXPECT_EQ(lastSent(kBuy)["buytimes"], 11);
}

TEST_F(DiceBoard, AChangeBeforeTheBaseIsDropped) {
    answer("MODULE_ID_ACTIVITY_MONOPOLY FUNC_ID_SEND_BASECONFIG");
    answer(kChange);
    openBoard();
    // Were this change let through, the label would read 4/5 and the index would be 6.
    push(kChange, R"({"LeftTimes": 4, "MaxFreeTimes": 5, "CurrGridIdx": 6})");
    settle();
    EXPECT_EQ(text("txt_count"), "0/0");
    EXPECT_FALSE(board().startGridIdx());
    EXPECT_FALSE(go().isEnabled());
}
