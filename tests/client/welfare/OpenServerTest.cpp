/*
 * Drives the open-server window with pushed messages and taps, then checks the rows, texts and
 * requests that result. The fixture silences the replies to the window's requests and pushes the
 * configuration of two days, so later changes come from the test's own pushes. `change` sends the
 * state of day 1 and `rows` reads back the order of the targets. Configuration has to precede
 * state, because a state carries no text or limit and is matched to a target by its place in the
 * configured list. A btnflag of 0 means not met, 1 claimable and 2 claimed.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/items/ClaimRow.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Welfare.h"
#include "tests/client/Fixtures.h"

namespace {

using enum OPEN_SERVER_FUNCTION_ID;
using enum REWARD_FUNCTION_ID;
constexpr ModuleID kOpenServer = ModuleID::MODULE_ID_ACTIVITY_OPENSERVER;

/// Days of its own: the sandbox's answers to the window are left out.
class OpenServer : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // With these requests unanswered, a pressed claim stays pending until the test pushes a
        // new state, and no reply can replace the days configured below.
        for (const char* request :
             {"MODULE_ID_ACTIVITY_OPENSERVER Require_BaseConfig",
              "MODULE_ID_ACTIVITY_OPENSERVER Return_ChangeData",
              "MODULE_ID_ACTIVITY_OPENSERVER FUN_ALL_GIFT_FLAG", "MODULE_ID_ACTIVITY_OPENSERVER Get_Reward",
              "MODULE_ID_ACTIVITY_OPENSERVER FUN_DRAW_DAY_FINAL_PRIZE"}) {
            answer(request);
        }
        // Five targets, listed out of order; the third shows no progress and the first has eight prizes.
        push(kOpenServer, Require_BaseConfig, Json::parse(R"({"openday": 1, "showid": 195, "showtype": 1,
            "finalprizelist": [{"id": 142, "num": 50}, {"id": 999999, "num": 1}],
            "detail": [
              {"id": 5, "desp": "甲", "maxvalue": 10, "award": [{"id": 141, "num": 1}]},
              {"id": 3, "desp": "乙", "maxvalue": 0, "award": [{"id": 141, "num": 1}]},
              {"id": 1, "desp": "丙", "maxvalue": 20, "award": [
                {"id": 141, "num": 1}, {"id": 142, "num": 2}, {"id": 143, "num": 3}, {"id": 101, "num": 4},
                {"id": 406, "num": 5}, {"id": 407, "num": 6}, {"id": 408, "num": 7}, {"id": 170, "num": 8}]},
              {"id": 4, "desp": "丁", "maxvalue": 30, "award": [{"id": 999999, "num": 1}]},
              {"id": 2, "desp": "戊", "maxvalue": 40, "award": [{"id": 406, "num": 1}]}]})"));
        // Day 2 has three targets against day 1's five, so switching to it must also remove rows.
        // Its ids start at 21, which lets a row's name tell the day it belongs to.
        push(kOpenServer, Require_BaseConfig, Json::parse(R"({"openday": 2, "showid": 196, "showtype": 3,
            "finalprizelist": [], "detail": [
              {"id": 21, "desp": "子", "maxvalue": 1, "award": [{"id": 170, "num": 1}]},
              {"id": 22, "desp": "丑", "maxvalue": 1, "award": [{"id": 170, "num": 1}]},
              {"id": 23, "desp": "寅", "maxvalue": 1, "award": [{"id": 170, "num": 1}]}]})"));
    }

    // `detail` is the inside of a JSON array, without its brackets; the doubled braces are literal
    // ones for fmt. The state is for day 1 whatever `curopenday` says. A `final` of 0 leaves the
    // final prize out of reach, 1 lets it be drawn and 2 marks it as drawn.
    void change(std::string_view detail, int final, int curopenday = 1) {
        push(kOpenServer, Return_ChangeData,
             Json::parse(fmt::format(R"({{"openday": 1, "curopenday": {}, "detail": [{}],
                 "finalprizedrawflag": {}, "havegift": 1}})",
                                     curopenday, detail, final)));
    }

    // Sorting shows in the names' order, which `isShown` on single rows could not reveal.
    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (const Ref<Node>& row : find<ListView>("list_targets").getItems())
            names.push_back(row->getName());
        return names;
    }
};

TEST_F(OpenServer, ItsListsShowNoScrollBarAndTheDaysNoMarginBetweenThem) {
    open(PanelID::OpenServerPanel);
    for (const char* name : {"list_days", "list_targets"})
        EXPECT_FALSE(find<ListView>(name).isScrollBarEnabled()) << name;
    EXPECT_EQ(find<ListView>("list_days").getItemsMargin(), 0);
}

TEST_F(OpenServer, TargetsSortClaimableFirstAndPairWithTheirStatesByPlace) {
    // The current day is the second, but the day list has only the first.
    change(R"({"id": 5, "btnflag": 2, "curvalue": 10})", 0, 2);
    open(PanelID::OpenServerPanel);
    settle();
    // Before a day list arrives, the window follows curopenday and shows day 2.
    EXPECT_TRUE(isShown("target_21"));
    // This list holds day 1 alone, so the choice cannot stay on day 2 and falls back to day 1.
    push(kOpenServer, FUN_ALL_GIFT_FLAG, Json::parse(R"([{"openday": 1, "flag": 1}])"));
    EXPECT_TRUE(isShown("day_1/img_highlight"));
    EXPECT_TRUE(isShown("target_1"));
    EXPECT_FALSE(isShown("target_21"));

    // The fifth state is missing: not met.
    change(R"({"id": 5, "btnflag": 2, "curvalue": 10}, {"id": 3, "btnflag": 0, "curvalue": 0},
              {"id": 1, "btnflag": 1, "curvalue": 20}, {"id": 4, "btnflag": 1, "curvalue": 30})",
           0);
    // The configured order is 5, 3, 1, 4, 2, so the flags 2, 0, 1, 1 and none fall on those ids.
    // Claimable 1 and 4 come first, then unmet 2 and 3, then claimed 5, by id within each group.
    EXPECT_EQ(rows(), (std::vector<std::string>{"target_1", "target_4", "target_2", "target_3", "target_5"}));
    EXPECT_TRUE(isShown("target_2/btn_go"));
    // Target 2 has no state of its own, so its progress counts from 0 against the configured 40.
    EXPECT_EQ(text("target_2/lab_progress"), "0/40");
    EXPECT_EQ(find<Label>("target_2/lab_progress").getTextColor(), GameColorDefine::Red);
    EXPECT_EQ(find<Label>("target_5/lab_progress").getTextColor(), GameColorDefine::Green_1);
    // A maxvalue of 0 hides the progress text, but the target keeps its go button.
    EXPECT_FALSE(isShown("target_3/lab_progress"));
    EXPECT_TRUE(isShown("target_3/btn_go"));
    EXPECT_TRUE(isShown("target_5/img_claimed"));
    // Eight prizes are configured and six are drawn. The next check covers an item id that yields
    // no prize node at all.
    EXPECT_EQ(find("target_1/panel_prizes").getChildrenCount(), 6);
    EXPECT_EQ(find("target_4/panel_prizes").getChildrenCount(), 0);
    // Claimed targets are counted, not met ones: 1 and 4 are claimable, yet only 5 adds to the
    // total.
    EXPECT_EQ(text("lab_finalProgress"), "当前进度： 1/5");
    EXPECT_TRUE(isShown("btn_final"));
    EXPECT_FALSE(find("btn_final").isEnabled());
    EXPECT_TRUE(isShown("img_caption_2"));

    // A state heard twice is applied once: the claim pressed in between still waits.
    forgetSent();
    tap("target_1/btn_claim");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_OPENSERVER Get_Reward"),
              Json::parse(R"({"openday": 1, "id": 1})"));
    change(R"({"id": 5, "btnflag": 2, "curvalue": 10}, {"id": 3, "btnflag": 0, "curvalue": 0},
              {"id": 1, "btnflag": 1, "curvalue": 20}, {"id": 4, "btnflag": 1, "curvalue": 30})",
           0);
    EXPECT_TRUE(find<ClaimRow>("target_1").isWaiting());

    // States beyond the targets are passed over.
    change(
        R"({"id": 5, "btnflag": 2}, {"id": 3, "btnflag": 2}, {"id": 1, "btnflag": 2}, {"id": 4, "btnflag": 2},
              {"id": 2, "btnflag": 2}, {"id": 6, "btnflag": 1})",
        1);
    // A state that differs from the last one is applied, and that ends the wait.
    EXPECT_FALSE(find<ClaimRow>("target_1").isWaiting());
    // With the five targets all claimed, the order is by id alone.
    EXPECT_EQ(rows(), (std::vector<std::string>{"target_1", "target_2", "target_3", "target_4", "target_5"}));
    // The sixth state is claimable but has no target, so neither the rows nor the total of five
    // include it.
    EXPECT_EQ(text("lab_finalProgress"), "当前进度： 5/5");
    tap("btn_final");
    EXPECT_EQ(lastSent("MODULE_ID_ACTIVITY_OPENSERVER FUN_DRAW_DAY_FINAL_PRIZE"),
              Json::parse(R"({"openday": 1})"));
    // Sending the draw request does not close the window; the server's message for it does.
    EXPECT_TRUE(isShown("list_targets"));
    push(kOpenServer, FUN_DRAW_DAY_FINAL_PRIZE, Json::parse(R"({"openday": 1})"));
    settle();
    EXPECT_FALSE(isShown("list_targets"));
}

TEST_F(OpenServer, ADayOfFewerTargetsKeepsOnlyItsOwnRows) {
    change(R"({"id": 5, "btnflag": 1, "curvalue": 10})", 2);
    open(PanelID::OpenServerPanel);
    push(kOpenServer, FUN_ALL_GIFT_FLAG,
         Json::parse(R"([{"openday": 1, "flag": 1}, {"openday": 2, "flag": 0}])"));
    settle();
    EXPECT_TRUE(isShown("img_finalGot"));
    EXPECT_FALSE(isShown("btn_final"));
    EXPECT_TRUE(isShown("day_1/img_hasNew_1"));
    EXPECT_FALSE(isShown("day_2/img_hasNew_1"));
    EXPECT_EQ(text("day_2/lab_day"), "第二天");

    forgetSent();
    tap("day_2");
    EXPECT_EQ(rows(), (std::vector<std::string>{"target_21", "target_22", "target_23"}));
    EXPECT_EQ(find("target_21/panel_prizes").getChildrenCount(), 1);
    // Choosing a day asks for that day's state.
    EXPECT_EQ(sent(kOpenServer, Return_ChangeData).back(), Json::parse(R"({"openday": 2})"));
    // A state of the day no longer shown is kept, not applied.
    change(R"({"id": 5, "btnflag": 0})", 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"target_21", "target_22", "target_23"}));
    // Tapping the day already shown sends no second request, so the count since `forgetSent` stays
    // at one.
    tap("day_2");
    EXPECT_EQ(sent(kOpenServer, Return_ChangeData).size(), 1u);
}

}  // namespace
