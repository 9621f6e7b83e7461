/*
 * Checks the reward centre's tabs and several of its pages by pushing server messages and reading
 * back the nodes they change. `openOn` opens the window on a given activity, while `goTo` leads
 * straight to a page; the pushes that follow replace the sandbox's data. A page keeps its
 * configuration and its state apart, so several tests send one of them again and check what
 * survives. Flag numbers differ between modules: 1 is claimable and 2 claimed for online gifts,
 * but 2 is claimable and 3 claimed in the fifteen-day activity.
 */
#include <fmt/core.h>

#include "base/Math.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Welfare.h"
#include "tests/client/Fixtures.h"

namespace {

using enum ModuleID;
using enum REWARD_FUNCTION_ID;

class RewardCentre : public InGame {
protected:
    // frameID names the activity whose tab is wanted. Settling lets the opening finish before a
    // test pushes its own data or clears the record of sent requests.
    void openOn(int activity) {
        open(PanelID::NewActivityManagerFreePanel, Json::object({{"frameID", activity}}));
        settle();
    }

    /// The names of a list's rows, in their order.
    std::vector<std::string> rows(std::string_view list) const {
        std::vector<std::string> names;
        for (const Ref<Node>& row : find<ListView>(list).getItems()) names.push_back(row->getName());
        return names;
    }
};

TEST_F(RewardCentre, TheServersTabsChooseTheRequestedPageAndMakeOnlyIt) {
    // Activity 10 stands second in the list below, so a window that simply took the first tab
    // would fail here.
    openOn(10);
    forgetSent();
    push(
        MODULE_ID_NEW_ACTIVITY_MANAGER_FREE, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_BASECONFIG,
        Json::parse(R"([{"id": 2, "desp": "签到"}, {"id": 10, "desp": "活跃"}, {"id": 3, "desp": "在线"}])"));
    // Id 77 has no tab; its flag must pass without disturbing the others.
    push(MODULE_ID_NEW_ACTIVITY_MANAGER_FREE, New_Activity_Manager_Free_BaseFuncID::FUNC_ID_SEND_CHGINFO,
         Json::parse(R"([{"id": 3, "flag": 1}, {"id": 2, "flag": 0}, {"id": 77, "flag": 1}])"));
    EXPECT_TRUE(isShown("tab_10/seled"));
    EXPECT_TRUE(isShown("tab_3/img_hasNew_1"));
    EXPECT_FALSE(isShown("tab_2/img_hasNew_1"));
    // The request for a page's state shows that the page was made. None for signing means that the
    // first tab's page was not built on the way to tab 10.
    EXPECT_TRUE(sent(MODULE_ID_SIGN, Return_ChangeData).empty());

    // Each page is made once; the chosen tab again sends nothing.
    tap("tab_3");
    tap("tab_10");
    tap("tab_3");
    tap("tab_3");
    // Tab 3 was tapped three times, once while already chosen, yet its page asked for its state
    // once. Coming back to a page therefore reuses it.
    EXPECT_EQ(sent(MODULE_ID_ONLINE_GIFT, Return_ChangeData).size(), 1u);
    EXPECT_TRUE(sent(MODULE_ID_SIGN, Return_ChangeData).empty());

    closeAll();
    settle();
    EXPECT_FALSE(isShown("tab_3"));
}

TEST_F(RewardCentre, SigningTicksTheDayAndASecondConfigurationRebuildsTheGrid) {
    goTo("welfare/sign-in");
    // Five days are signed at this stop, so the frame stands on the sixth.
    EXPECT_TRUE(isShown("day_6/img_selected"));
    tap("btn_sign");
    settle();
    EXPECT_EQ(text("lab_days"), "6");
    EXPECT_TRUE(isShown("day_6/img_tick"));
    EXPECT_FALSE(isShown("day_6/img_selected"));
    // Today is used up once signed, so the frame does not move on to day 7.
    EXPECT_FALSE(isShown("day_7/img_selected"));
    EXPECT_TRUE(isShown("box_1/img_claimed"));
    EXPECT_FALSE(isShown("box_2/img_claimed"));

    // A configuration again: the grid is made anew, and the state held so far applies to it.
    const Json config = Json::parse(R"({"daysign": [
        {"day": 1, "awards": [{"id": 141, "num": 1000}]}, {"day": 2, "awards": [{"id": 406, "num": 1}]},
        {"day": 3, "awards": [{"id": 101, "num": 5}]}, {"day": 4, "awards": [{"id": 143, "num": 5}]},
        {"day": 5, "awards": [{"id": 170, "num": 2}]}, {"day": 6, "awards": [{"id": 407, "num": 1}]},
        {"day": 7, "awards": [{"id": 141, "num": 1}, {"id": 142, "num": 20, "viplv": 12}]}],
        "totalsign": [{"times": 7, "awards": [{"id": 142, "num": 10}, {"id": 406, "num": 2}]}]})");
    push(MODULE_ID_SIGN, Require_BaseConfig, config);
    auto& grid = find<ScrollView>("scroll_days");
    // The count equals the days in the new configuration, which shows that the earlier cells were
    // removed and not added to.
    EXPECT_EQ(grid.getInnerContainer().getChildrenCount(), 7);
    EXPECT_TRUE(isShown("day_6/img_tick"));
    EXPECT_TRUE(isShown("day_7/node_vip"));
    // Day 7's second prize carries a viplv of 12. The marker node is visible but holds no
    // children.
    EXPECT_EQ(find("day_7/node_vip").getChildrenCount(), 0);
    // The new first box asks for seven signings while six are counted, so the claimed mark it had
    // before the rebuild is gone.
    EXPECT_FALSE(isShown("box_1/img_claimed"));
    // The box has two awards, so the third item slot stays hidden.
    EXPECT_FALSE(isShown("box_1/panel_item_3"));
    // totalidx counts from 1, as the box names do.
    push(MODULE_ID_SIGN, Get_Reward, Json::parse(R"({"totalidx": 1})"));
    EXPECT_TRUE(isShown("box_1/img_claimed"));
    // A box that does not exist changes nothing.
    push(MODULE_ID_SIGN, Get_Reward, Json::parse(R"({"totalidx": 9})"));
    EXPECT_TRUE(isShown("box_1/img_claimed"));
}

TEST_F(RewardCentre, TheGridScrollsByTheRowOfTheDaysSigned) {
    goTo("welfare/sign-in");
    auto& grid = find<ScrollView>("scroll_days");
    // Pairs of signed days and the expected offset. One row is 110 high: 10 days need no
    // scrolling, 12 move the grid by one row and 20 by two.
    const std::pair<int, float> table[] = {{10, 0}, {12, 110}, {20, 220}, {0, 0}};
    for (const auto& [curday, offset] : table) {
        // Starting from the top keeps an offset left by the previous entry from passing for the
        // result of this one.
        grid.scrollToTop();
        push(MODULE_ID_SIGN, Return_ChangeData,
             Json::parse(fmt::format(R"({{"curday": {}, "daycount": 30, "havesign": 1}})", curday)));
        EXPECT_EQ(grid.getScrollOffset().y, offset) << curday;
    }
    push(MODULE_ID_SIGN, Return_ChangeData, Json::parse(R"({"curday": 21, "daycount": 30, "havesign": 1})"));
    // From 21 days the grid rests at the end of its range, so the expected value is read from the
    // widget.
    EXPECT_EQ(grid.getScrollOffset().y, grid.getMaxScrollOffset().y);
    // Past the last cell nothing is framed.
    push(MODULE_ID_SIGN, Return_ChangeData, Json::parse(R"({"curday": 30, "daycount": 30, "havesign": 0})"));
    EXPECT_TRUE(isShown("day_30/img_tick"));
}

TEST_F(RewardCentre, OnlineRowsSortClaimedLastAndTheCounterStopsAtItsCap) {
    goTo("welfare/online");
    push(MODULE_ID_ONLINE_GIFT, Require_BaseConfig, Json::parse(R"([
        {"id": 1, "time": 300, "awards": [{"id": 141, "num": 1}]},
        {"id": 2, "time": 1800, "awards": [{"id": 406, "num": 2}]},
        {"id": 3, "time": 90, "awards": [{"id": 101, "num": 3}]},
        {"id": 4, "time": 3600, "awards": [{"id": 143, "num": 4}]}])"));
    push(MODULE_ID_ONLINE_GIFT, Return_ChangeData, Json::parse(R"({"onlinetime": 4498, "btnflags": [
        {"id": 4, "btnflag": 2}, {"id": 1, "btnflag": 2}, {"id": 2, "btnflag": 1}, {"id": 3, "btnflag": 0}]})"));
    // Claimable 2 leads, unmet 3 follows and the claimed rows come last. The state lists 4 before
    // 1, yet they appear as 1, 4, so ties go by id.
    EXPECT_EQ(rows("list_rewards"), (std::vector<std::string>{"row_2", "row_3", "row_1", "row_4"}));
    // Minutes are rounded down: 90 seconds make 1 minute.
    EXPECT_EQ(text("row_3/lab_desc"), "1分钟");
    EXPECT_EQ(text("row_2/lab_desc"), "30分钟");
    EXPECT_TRUE(isShown("row_2/btn_claim"));
    EXPECT_TRUE(isShown("row_1/img_claimed"));
    // 4498 seconds are 1 hour, 14 minutes and 58 seconds, two short of the cap at 01:15:00. The
    // client counts on by itself between states.
    EXPECT_EQ(text("lab_time"), "01:14:58");
    wait(1);
    EXPECT_EQ(text("lab_time"), "01:14:59");
    wait(3);
    // Three more seconds would give 01:15:01, but the counter stops at 01:15:00.
    EXPECT_EQ(text("lab_time"), "01:15:00");

    // The counter never makes a row claimable; a row that the state leaves out leaves the list.
    EXPECT_FALSE(find("row_3/btn_claim").isEnabled());
    push(MODULE_ID_ONLINE_GIFT, Return_ChangeData,
         Json::parse(R"({"onlinetime": 9000, "btnflags": [{"id": 2, "btnflag": 1}]})"));
    EXPECT_EQ(rows("list_rewards"), (std::vector<std::string>{"row_2"}));
    // The cap also holds for a time the server sends: 9000 seconds would be 02:30:00.
    EXPECT_EQ(text("lab_time"), "01:15:00");
    tap("row_2/btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_ONLINE_GIFT Get_Reward"), Json::parse(R"({"id": 2})"));
}

TEST_F(RewardCentre, LivenessSortsEachChangeAfreshAndAZeroMaximumDividesNothing) {
    goTo("welfare/liveness");
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_BASE_INFO, Json::parse(R"({"baseinfo": [
        {"idx": 1, "name": "甲", "num": 10, "maxtimes": 1, "award": [{"id": 141, "num": 150000}]},
        {"idx": 2, "name": "乙", "num": 10, "maxtimes": 2, "award": [{"id": 406, "num": 1}]},
        {"idx": 3, "name": "丙", "num": 10, "maxtimes": 3, "award": []},
        {"idx": 4, "name": "丁", "num": 10, "maxtimes": 4, "award": []}],
        "daygift": [{"maxnum": 20, "award": []}, {"maxnum": 50, "award": []}, {"maxnum": 100, "award": []}]})"));
    const Json change = Json::parse(R"({"liveness": 50, "giftflags": [{"flag": 3}, {"flag": 0}, {"flag": 1}],
        "infos": [{"idx": 1, "status": 3, "curtimes": 1}, {"idx": 2, "status": 0, "curtimes": 2},
                  {"idx": 3, "status": 2, "curtimes": 0}, {"idx": 4, "status": 1, "curtimes": 1}]})");
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_CHG_INFO, change);
    // Sending the same change twice shows that sorting starts from the configuration and not from
    // the rows as last ordered.
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_CHG_INFO, change);
    // Rows go by rising status: task 2 has 0, task 4 has 1, task 3 has 2 and task 1 has 3.
    EXPECT_EQ(rows("list_tasks"), (std::vector<std::string>{"task_2", "task_4", "task_3", "task_1"}));
    EXPECT_EQ(text("task_4/lab_times"), "1/4");
    // The second number is the last box's maxnum, not a sum over the tasks.
    EXPECT_EQ(text("lab_liveness"), "50/100");
    const float width = find("panel_phase").getContentSize().width;
    // Boxes stand along the bar in proportion to the largest maxnum: 20 of 100 is a fifth of the
    // width, 50 a half and 100 the far end.
    EXPECT_FLOAT_EQ(find("box_1").getPosition().x, width / 5);
    EXPECT_FLOAT_EQ(find("box_2").getPosition().x, width / 2);
    EXPECT_FLOAT_EQ(find("box_3").getPosition().x, width);
    EXPECT_FALSE(isShown("box_4"));
    // The gift flags are 3, 0 and 1 in box order: the first box is disabled and the second glows.
    // The third can be tapped further down, but the button it brings up is disabled.
    EXPECT_FALSE(find("box_1").isEnabled());
    EXPECT_TRUE(isShown("box_2/glow"));

    // One task's change redraws it where it stands.
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_SINGLE_CHG_INFO,
         Json::parse(R"({"idx": 3, "status": 1, "curtimes": 0})"));
    EXPECT_TRUE(find("task_3/btn_go").isEnabled());
    // Task 3 now shares status 1 with task 4 but stays behind it: a single change does not sort
    // the list, unlike a full one.
    EXPECT_EQ(rows("list_tasks"), (std::vector<std::string>{"task_2", "task_4", "task_3", "task_1"}));
    tap("box_3");
    EXPECT_FALSE(find("btn").isEnabled());
    tapAt({10, 10});

    // No boxes: the bar stays at its start.
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_BASE_INFO,
         Json::parse(R"({"baseinfo": [{"idx": 1, "name": "甲", "num": 10, "maxtimes": 1}], "daygift": []})"));
    // Without boxes the maximum is 0, so the bar's share would be 30 divided by 0. The text still
    // shows both numbers.
    push(MODULE_ID_LIVENESS, LIVENESS_FUNCID::FUN_CHG_INFO, Json::parse(R"({"liveness": 30, "infos": []})"));
    EXPECT_EQ(text("lab_liveness"), "30/0");
    EXPECT_FALSE(isShown("box_1"));
}

TEST_F(RewardCentre, ALivenessCloseTipClosesEveryWindow) {
    goTo("welfare/liveness");
    // The tip names a panel by its number, hence `toInt`. The liveness page here sits inside the
    // reward centre, and the tip has to take that window down too.
    push("SM_MOBILE_CLIENT_TIP", Json::parse(fmt::format(R"({{"TipType": "closePanel", "Params": [{}]}})",
                                                         toInt(PanelID::LiveNessPanel))));
    settle();
    EXPECT_FALSE(isShown("list_tasks"));
}

TEST_F(RewardCentre, APastDayCountsAsClaimedWithoutItsRechargeRewardAndTodayDoesNot) {
    goTo("welfare/fifteen-days");
    constexpr ModuleID kFifteen = MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE;
    push(kFifteen, NEW_ACTIVITY_CONTINUELOGIN_FUNCID::FUN_CHG_INFO, Json::parse(R"({"totalLogonDays": 3,
        "logonBtnFlags": [{"idx": 1, "btnflag": 3}, {"idx": 2, "btnflag": 3}, {"idx": 3, "btnflag": 3}],
        "rechargeBtnFlags": [{"idx": 1, "btnflag": 2}, {"idx": 2, "btnflag": 1}, {"idx": 3, "btnflag": 1}]})"));
    // Day 2 is past and its recharge reward was never earned (flag 1), so the claimed sign-in is
    // enough to mark it. Day 3 is today and has the same flags, but its recharge can still be
    // made, so it gets neither mark nor dot.
    EXPECT_TRUE(isShown("day_2/img_get"));
    EXPECT_FALSE(isShown("day_3/img_get"));
    EXPECT_FALSE(isShown("day_3/img_hasNew_1"));
    // Day 1's recharge flag of 2 is a reward waiting to be claimed, which gives even a past day
    // its dot.
    EXPECT_TRUE(isShown("day_1/img_hasNew_1"));
    EXPECT_EQ(text("lab_total"), "3天");

    tap("day_3");
    EXPECT_TRUE(isShown("img_signGot"));
    EXPECT_EQ(text("btn_recharge"), "前往充值");
    tap("day_2");
    // On a past day a recharge no longer helps, so the button that day 3 offered is missing.
    EXPECT_FALSE(isShown("btn_recharge"));
    // The next state moves the choice from a day with nothing left to the first that has something.
    push(kFifteen, NEW_ACTIVITY_CONTINUELOGIN_FUNCID::FUN_CHG_INFO, Json::parse(R"({"totalLogonDays": 3,
        "logonBtnFlags": [{"idx": 1, "btnflag": 3}, {"idx": 2, "btnflag": 3}, {"idx": 3, "btnflag": 3}],
        "rechargeBtnFlags": [{"idx": 1, "btnflag": 2}, {"idx": 2, "btnflag": 1}, {"idx": 3, "btnflag": 1}]})"));
    // Day 2 was chosen by the tap above and has nothing left. The state is the same as before, so
    // receiving it is enough to move the choice to day 1.
    EXPECT_TRUE(isShown("day_1/img_sel"));
    EXPECT_EQ(text("btn_recharge"), "领  取");
}

TEST_F(RewardCentre, ASecondTabListRebuildsTheTabsAndClearsTheirDots) {
    openOn(3);
    constexpr ModuleID kFrame = MODULE_ID_NEW_ACTIVITY_MANAGER_FREE;
    using enum New_Activity_Manager_Free_BaseFuncID;
    push(kFrame, FUNC_ID_SEND_CHGINFO, Json::parse(R"([{"id": 3, "flag": 1}, {"id": 2, "flag": 1}])"));
    EXPECT_TRUE(isShown("tab_3/img_hasNew_1"));

    // The chosen tab stays chosen while it is listed, and no dot outlives the list.
    push(kFrame, FUNC_ID_SEND_BASECONFIG,
         Json::parse(R"([{"id": 2, "desp": "签到"}, {"id": 3, "desp": "在线"}])"));
    EXPECT_FALSE(isShown("tab_10"));
    // Tab 3 now stands second, so the choice follows the activity's id and not its place.
    EXPECT_TRUE(isShown("tab_3/seled"));
    // Dots come from the flag message alone; after a new list they stay off until the next one.
    EXPECT_FALSE(isShown("tab_3/img_hasNew_1"));
    EXPECT_FALSE(isShown("tab_2/img_hasNew_1"));
    EXPECT_TRUE(isShown("list_rewards"));

    // Once it is gone the first tab opens, and the old page stays hidden.
    push(kFrame, FUNC_ID_SEND_BASECONFIG,
         Json::parse(R"([{"id": 2, "desp": "签到"}, {"id": 10, "desp": "活跃"}])"));
    EXPECT_FALSE(isShown("tab_3"));
    EXPECT_TRUE(isShown("tab_2/seled"));
    EXPECT_FALSE(isShown("list_rewards"));
    EXPECT_TRUE(isShown("scroll_days"));
    EXPECT_EQ(text("tab_10/unsel/title"), "活跃");
}

TEST_F(RewardCentre, ASecondDayListRebuildsTheStripAndKeepsTheState) {
    goTo("welfare/fifteen-days");
    constexpr ModuleID kFifteen = MODULE_ID_NEW_ACTIVITY_CONTINUE_SIGN_RECHARGE;
    push(kFifteen, NEW_ACTIVITY_CONTINUELOGIN_FUNCID::FUN_BASE_INFO, Json::parse(R"([
        {"ID": 1, "TotalDays": 1, "ShowName": "铜钱袋", "ShowSmallIcon": 180, "SignAwards": [{"id": 141, "num": 1}]},
        {"ID": 2, "TotalDays": 2, "ShowName": "强化石", "ShowSmallIcon": 406, "SignAwards": [{"id": 406, "num": 1}]}])"));
    EXPECT_TRUE(isShown("day_2"));
    EXPECT_FALSE(isShown("day_3"));
    // The name comes from the new configuration, so a cell left over from the earlier strip would
    // show here.
    EXPECT_EQ(text("day_2/lab_name"), "强化石");
    // The advanced character claimed its first days: the state held so far marks the new cells.
    EXPECT_TRUE(isShown("day_1/img_get"));
}

TEST_F(RewardCentre, ANewDayStartsTheCountsAgainAndAFullMonthANewOne) {
    // The server's state is set before the window opens, so the first data the pages receive
    // already belongs to a new day.
    server(Json::parse(R"({"set": {"welfareDay": -1, "signDays": 30, "signedOn": -1, "onlineClaimed[1]": 1,
                               "boughtBack[1]": 2}})"),
           "welfare");
    openOn(2);
    // A full count of 30 begins again at 0 on the new day, and signing then gives 1 rather than
    // 31.
    EXPECT_EQ(text("lab_days"), "0");
    EXPECT_TRUE(isShown("day_1/img_selected"));
    tap("btn_sign");
    settle();
    EXPECT_EQ(text("lab_days"), "1");
    EXPECT_TRUE(isShown("day_1/img_tick"));

    tap("tab_3");
    settle();
    // The online gift recorded as claimed can be claimed again on the new day.
    EXPECT_TRUE(find("row_1/btn_claim").isEnabled());
    tap("tab_5");
    settle();
    // Two purchases were recorded for this entry, yet two remain: the daily count was cleared.
    EXPECT_EQ(text("entry_1/lab_times"), "剩余2次");
}

}  // namespace
