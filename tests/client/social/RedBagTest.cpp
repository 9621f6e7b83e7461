/*
 * Follows red packets through the client: one sent from the bag and grabbed, the daily packet that
 * opens after enough recharge, and the one a boss leaves. Some tests let the server answer the
 * taps, while others push its messages themselves to force a state or a moment. Results are read
 * from the texts and windows shown, the messages sent and the change in the player's currency.
 */
#include "app/models/Resources.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/WorldCover.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kRedPacket = 1016;

using RedBag = InGame;

TEST_F(RedBag, ARedPacketFromTheBagIsSentGrabbedOnceAndWon) {
    give(kRedPacket, 2);
    // Counted after give() and compared by difference, so packets already in the bag would not
    // matter.
    const int64_t packets = MainPlayerModel::getInstance().getBagItemTotalCnt(kRedPacket);
    ASSERT_GT(packets, 0);
    push("MODULE_ID_REDBAG FUN_OPEN_WIN", Json::object({{"itemid", kRedPacket}}));
    // A second opening for another item must not replace the first: the message sent below still
    // carries kRedPacket.
    push("MODULE_ID_REDBAG FUN_OPEN_WIN", Json::object({{"itemid", 99}}));
    tap("panel_num_3");  // the chosen box stays chosen
    tap("btn_send");
    ASSERT_EQ(sent("MODULE_ID_REDBAG FUN_USE_REDBAG").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_REDBAG FUN_USE_REDBAG")[0],
              Json::object({{"itemid", kRedPacket}, {"idx", 3}, {"bagtype", 1}}));
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(kRedPacket), packets - 1);

    ASSERT_TRUE(isShown("panel_touch"));
    // The amount won is not fixed here, so it is worked out as the count after less this one, and
    // the text must name the same sum.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_BindYB);
    tap("panel_touch");
    ASSERT_TRUE(UIRootView::getGetRedBagView());
    EXPECT_GT(player_getResCount(CommonItemID::CI_ID_BindYB), ingots);
    EXPECT_TRUE(showsText(std::to_string(player_getResCount(CommonItemID::CI_ID_BindYB) - ingots) + "绑元"));
    wait(2.1);
    EXPECT_FALSE(UIRootView::getGetRedBagView());
}

TEST_F(RedBag, TheGrabDialogGoesByItselfAndNoneOpensOverAResult) {
    const Json packet =
        Json::object({{"bagtype", 1}, {"bagid", 501}, {"rolename", "一剑寒"}, {"txt", "发了一个红包"}});
    push("MODULE_ID_REDBAG FUN_USE_REDBAG", packet);
    ASSERT_TRUE(UIRootView::getRobRedBagView());
    // The dialog is still there at 1.5 seconds and gone at 1.7, so it closes itself between the
    // two.
    wait(1.5);
    EXPECT_TRUE(UIRootView::getRobRedBagView());
    wait(0.2);
    EXPECT_FALSE(UIRootView::getRobRedBagView());

    // A result without an amount reads as 0. Its window is still up when the next packet comes,
    // which is why no grab dialog may open.
    push("MODULE_ID_REDBAG FUN_DRAW_REDBAG", Json::object());
    EXPECT_TRUE(showsText("0绑元"));
    push("MODULE_ID_REDBAG FUN_USE_REDBAG", packet);
    EXPECT_FALSE(UIRootView::getRobRedBagView());
}

TEST_F(RedBag, TheDailyPacketFollowsTodaysRecharge) {
    // While replies are held the window knows no state of the packet, and opening it answers with
    // the daily limit text.
    servers().holdReplies();
    tap("btn_redBag");
    tap("btn_open");
    wait(0.6);
    EXPECT_TRUE(showsText("您已达今日抢红包上限，请明日再来！"));
    servers().holdReplies(false);
    wait(0.5);

    for (const int product : {3, 2, 1}) {  // 104 yuan: past the day's target
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_RECHARGE, RECHARGE_FUNCID::FUN_DESKTOP_PURCHASE,
                                 Json::object({{"itemid", product}}));
    }
    wait(0.5);
    tap("btn_open");
    wait(1.5);
    ASSERT_TRUE(isShown("btn_prompt"));
    // This packet pays CI_ID_YB, whereas those from the bag and the boss pay CI_ID_BindYB.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    tap("btn_prompt");
    wait(0.5);
    EXPECT_GT(player_getResCount(CommonItemID::CI_ID_YB), ingots);
    EXPECT_TRUE(showsText("冷却时间："));
    // The first opening started the cooling time, so a second try is turned down with a text.
    tap("btn_open");
    wait(0.6);
    EXPECT_TRUE(showsText("冷却时间中，请稍后再来！"));
}

// A few lines of rules stand in a box of their own height, not at the foot of a near-empty one.
TEST_F(RedBag, TheRulesBoxIsAsTallAsItsText) {
    tap("btn_redBag");
    tap("btn_help");
    const Rect rules = find("panel_ruleText").getWorldBox();
    Rect text = rules;
    for (const Ref<Node>& line : find("panel_ruleText").getChildren()) text = line->getWorldBox();
    // The intersection equals the text's box only if that box lies wholly inside the rules' box.
    EXPECT_EQ(rules.intersection(text), text);
    EXPECT_LT(rules.size.height - text.size.height, 24.f);
}

// The packet's window stands over the world as every window does, each time it is shown, and gives it back
// when it hides.
TEST_F(RedBag, TheDailyPacketCoversTheWorldWhileItShows) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        tap("btn_redBag");
        wait(0.1);
        EXPECT_TRUE(WorldCover::getInstance().isCovered());
        tap("btn_close");
        wait(0.1);
        EXPECT_FALSE(WorldCover::getInstance().isCovered());
    }
}

// Every state ends the count-down before it, so that none writes over a state without one.
TEST_F(RedBag, AStateWithoutGrabsStopsTheCountDown) {
    tap("btn_redBag");
    push("MODULE_ID_REDBAG_EX FUN_CHGINFO", Json::object({{"status", 3}, {"lefttimes", 2}, {"lefttime", 3}}));
    EXPECT_TRUE(showsText("00分03秒"));
    push("MODULE_ID_REDBAG_EX FUN_CHGINFO", Json::object({{"status", 4}, {"lefttimes", 0}, {"lefttime", 0}}));
    // Longer than the 3 seconds of the earlier count-down, so one still running would have had
    // time to write over the text.
    wait(4);
    EXPECT_TRUE(showsText("今日抢红包次数已用完！"));
    EXPECT_FALSE(showsText("冷却时间："));
}

TEST_F(RedBag, TheBossPacketFollowsTheBanditChief) {
    server(Json::object({{"run", "@kill"}, {"with", Json::object({{"monster", "贼首黑风"}, {"map", 2}})}}),
           "social");
    wait(1.5);
    ASSERT_TRUE(isShown("btn_confirm"));
    const int64_t bound = player_getResCount(CommonItemID::CI_ID_BindYB);
    tap("btn_confirm");
    // Exactly 500 more, read against the count taken just before the tap.
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_BindYB), bound + 500);
}

}  // namespace
