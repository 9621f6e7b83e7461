/*
 * Drives the merged-server activity window through its messages and taps, with the test standing
 * in for the server. Answers set by `reply` wait for the window's queries, so they go in before
 * `openWith`, which pushes the list of activities and taps the HUD button. Later pushes under the
 * same message names reach a window already open, and the tests check that it redraws from them.
 * What the player does is read back from the messages sent.
 */
#include <fmt/core.h>

#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/LocalMsgID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kModule = "MODULE_ID_COMBINE_SERVER_ACTIVITY";

/// The window over the test's own list of activities, whose queries the test answers itself.
class Merge : public InGame {
protected:
    static std::string name(std::string_view function) { return fmt::format("{} {}", kModule, function); }
    // The answer to a query is a message of the query's own name, so that name stands twice: once
    // for what is asked, once in `send` for what comes back.
    void reply(std::string_view function, const Json& content) {
        answer(name(function), Json::object({{"send", Json::array({name(function), content})}}));
    }
    // The list must be there before the tap: with an empty one the button opens nothing. The order
    // of `kinds` is the order of the tabs, and the first is chosen at once.
    void openWith(std::initializer_list<int> kinds) {
        Json list = Json::array();
        for (const int kind : kinds) {
            list.push(Json::object({{"ActivityID", kind},
                                    {"ActivityName", fmt::format("活动{}", kind)},
                                    {"ActivityDesc", fmt::format("说明{}", kind)},
                                    {"ActivityTime", "七日"}}));
        }
        push(name("FUNC_ID_SEND_BASE_PANEL"), list);
        tap("Button_hefu");
    }
    // Reads the titles in the order of the list's items, so a comparison checks order and number
    // of rows together.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        for (const Ref<Node>& row : find<ListView>("ListView_rows").getItems())
            titles.push_back(row->find<Label>("lab_desc").getString());
        return titles;
    }
    // Rows count from 1 and carry their number in the title: the third of {6, 98, 300, 648} is idx
    // 3, "第3档", reached at 300.
    static Json rows(std::initializer_list<int> checks) {
        Json list = Json::array();
        int idx = 0;
        for (const int check : checks) {
            ++idx;
            list.push(Json::object({{"idx", idx},
                                    {"tipInfo", fmt::format("第{}档", idx)},
                                    {"checkValue", check},
                                    {"award", Json::parse(R"([{"id": 142, "num": 10}])")}}));
        }
        return Json::object({{"entryList", list}});
    }
    // States go by position, matching the idx that `rows` gives. 0 can be claimed, 1 is not
    // reached yet and 2 is claimed; `value` is what the player has reached so far.
    static Json flags(std::initializer_list<int> states, int value) {
        Json list = Json::array();
        int idx = 0;
        for (const int state : states) list.push(Json::object({{"idx", ++idx}, {"btnflag", state}}));
        return Json::object({{"btnflags", list}, {"value", value}});
    }
};

TEST_F(Merge, AnEmptyListOnlyAsksAndTheOpeningQueriesEveryActivity) {
    push(name("FUNC_ID_SEND_BASE_PANEL"), Json::array());
    // Drops what went out before, so that the count below is of this tap's query alone.
    forgetSent();
    tap("Button_hefu");
    EXPECT_EQ(sent(name("FUNC_ID_SEND_BASE_PANEL")).size(), 1u);
    EXPECT_FALSE(isShown("ListView_Activities"));
    forgetSent();
    openWith({1, 9});
    std::vector<std::string> asked;
    // The list holds only kinds 1 and 9, yet the queries of the other kinds go out too, each once.
    for (const char* function : {"FUNC_ID_SEND_ALL_GIFTS_BASECONFIG", "FUNC_ID_SEND_ALL_GIFTS_CHGINFO",
                                 "FUNC_ID_SEND_LIMITBUY_BASECONFIG", "FUNC_ID_SEND_LIMITBUY_CHGINFO",
                                 "FUNC_ID_SEND_RECHARGE_BASECONFIG", "FUNC_ID_SEND_CONSUME_BASECONFIG",
                                 "FUNC_ID_SEND_RECHARGE_CHGINFO", "FUNC_ID_SEND_CONSUME_CHGINFO",
                                 "FUNC_ID_SEND_VLG_BASECONFIG", "FUNC_ID_SEND_HOT_INFO"})
        EXPECT_EQ(sent(name(function)).size(), 1u) << function;
    EXPECT_TRUE(isShown("Panel_Activity/panel/Panel_Desc")) << "the first is chosen at once";
    tap("activity_9");
    EXPECT_FALSE(isShown("Panel_Activity/panel")) << "a kind without a panel leaves the area empty";

    // The close message names a panel, and one for another panel must leave this window standing.
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, Json::object({{"panelID", PanelID::ShopPanel}}));
    EXPECT_TRUE(isShown("ListView_Activities"));
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, Json::object({{"panelID", PanelID::ActivityPanel}}));
    EXPECT_FALSE(isShown("ListView_Activities")) << "the activity centre's close tip closes it too";
}

TEST_F(Merge, OpenRowsKeepTheirOrderClaimedOnesFollowAndUnnamedOnesGo) {
    reply("FUNC_ID_SEND_RECHARGE_BASECONFIG", rows({6, 98, 300, 648}));
    // Rows 1 and 3 are claimed and go to the end; 2 and 4 stay ahead of them. Each group keeps the
    // order of the base list, which gives 2, 4, 1, 3.
    reply("FUNC_ID_SEND_RECHARGE_CHGINFO", flags({2, 0, 2, 1}, 120));
    reply("FUNC_ID_SEND_CONSUME_BASECONFIG", rows({5000}));
    reply("FUNC_ID_SEND_CONSUME_CHGINFO", flags({1}, 0));
    openWith({4, 5});
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"第2档", "第4档", "第1档", "第3档"}));
    // 648 less the 120 already paid leaves 528. Row 2 below has been reached, so it has no such
    // tip but a button to claim it.
    EXPECT_EQ(text("row_4/lab_tip"), "再充值528元可领");
    EXPECT_FALSE(isShown("row_2/lab_tip"));
    EXPECT_TRUE(isShown("row_1/img_claimed"));
    tap("row_2/btn_claim");
    EXPECT_EQ(lastSent(name("FUNC_ID_SEND_RECHARGE_DRAW")), Json::parse(R"({"id": 2})"));

    // The push names its rows as 3, 2, 1, but the two claimed ones still come out as 1, 2: the
    // base list sets the order, not the push. Row 3 now lacks 300 - 120 = 180.
    push(name("FUNC_ID_SEND_RECHARGE_CHGINFO"), Json::parse(R"({"btnflags": [{"idx": 3, "btnflag": 1},
        {"idx": 2, "btnflag": 2}, {"idx": 1, "btnflag": 2}], "value": 120})"));
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"第3档", "第1档", "第2档"})) << "row 4 was not named";
    EXPECT_EQ(text("row_3/lab_tip"), "再充值180元可领");

    tap("activity_5");
    // The consume page has its own value, 0 here, so the whole 5000 is still to go; the 120 of the
    // recharge page must not count.
    EXPECT_EQ(text("row_1/lab_tip"), "再消费5000元宝可领");
    tap("row_1/btn_go");
    EXPECT_TRUE(isShown("ListView_Activities")) << "the store opens over the window";
}

TEST_F(Merge, GiftsAndCastlePrizesDrawWhenTheirDataArrives) {
    reply("FUNC_ID_SEND_ALL_GIFTS_BASECONFIG",
          Json::parse(R"([[{"id": 142, "num": 10}], [{"id": 406, "num": 5}]])"));
    // One gift in each state: the first claimed, the second not reached, the third ready. The
    // third alone keeps the button for claiming all enabled.
    reply("FUNC_ID_SEND_ALL_GIFTS_CHGINFO",
          Json::parse(R"({"giftsInfo": [{"idx": 1, "flag": 2}, {"idx": 2, "flag": 1}, {"idx": 3, "flag": 0}],
                          "currIdx": 3})"));
    // The draw is answered without new flags, so the chests keep their states for the checks after
    // it.
    answer(name("FUNC_ID_SEND_ALL_GIFTS_DRAW"));
    openWith({2, 6});
    EXPECT_FLOAT_EQ(find<ProgressBar>("LoadingBar_stage").getPercent(), 35);
    EXPECT_EQ(find<Sprite>("img_status_1").getPictureName(), "ui_hefu_lingqu_3.png");
    EXPECT_EQ(find<Sprite>("img_status_3").getPictureName(), "ui_hefu_lingqu_1.png");
    EXPECT_TRUE(find<Button>("btn_claimAll").isEnabled());
    tap("btn_claimAll");
    // Claiming all sends idx 0, which is no gift's number, as gifts count from 1.
    EXPECT_EQ(lastSent(name("FUNC_ID_SEND_ALL_GIFTS_DRAW")), Json::parse(R"({"idx": 0})"));
    EXPECT_FALSE(find("img_status_1/img_box").isTouchEnabled()) << "a claimed chest";
    tap("img_status_2/img_box");
    EXPECT_FALSE(find<Button>("btn").isEnabled()) << "a chest not reached shows its prizes only";
    tapAt({20, 20});

    // Stage 1 stands at 5 percent and each further one adds 15: stage 3 gave 35 above, and stage 6
    // gives 5 + 5 * 15 = 80. Stages 0 and 7 both fill the bar.
    for (const auto& [stage, percent] : {std::pair{0, 100.f}, {7, 100.f}, {6, 80.f}, {1, 5.f}}) {
        push(name("FUNC_ID_SEND_ALL_GIFTS_CHGINFO"),
             Json::object({{"giftsInfo", Json::parse(R"([{"idx": 1, "flag": 1}])")}, {"currIdx", stage}}));
        EXPECT_FLOAT_EQ(find<ProgressBar>("LoadingBar_stage").getPercent(), percent) << stage;
    }
    EXPECT_FALSE(find<Button>("btn_claimAll").isEnabled()) << "nothing to claim, though gifts remain";
    EXPECT_EQ(find<Button>("btn_claimAll").getTitleText(), "已领取");

    tap("activity_6");
    // Pushed with the page already open, so the list has to draw on arrival. The last prize has
    // neither `num` nor `bind` and still takes a cell, which makes two with the first.
    push(name("FUNC_ID_SEND_VLG_BASECONFIG"),
         Json::parse(
             R"({"prizeList": [{"id": 142, "num": 5, "bind": 0}, {"id": 999999, "num": 1}, {"id": 406}]})"));
    EXPECT_EQ(find<ListView>("ListView_prizes").getItemCount(), 2) << "an unknown item is left out";
}

TEST_F(Merge, AGiftWithoutAFlagCountsAsBoughtAndABuyAsksFirst) {
    reply(
        "FUNC_ID_SEND_LIMITBUY_BASECONFIG",
        Json::parse(
            R"([{"id": 7, "pic": 195, "name": "合服礼包", "tipinfo": "强化石", "needyb": 88, "tishi": "花费88元宝？"},
                          {"id": 8, "pic": 195, "name": "第二礼包", "tipinfo": "升星石", "needyb": 99, "tishi": "花费99元宝？"}])"));
    // Only gift 7 has a record. Gift 8 is in the base list without one, and its button must not
    // offer a purchase.
    reply("FUNC_ID_SEND_LIMITBUY_CHGINFO", Json::parse(R"([{"id": 7, "flag": 0}])"));
    // Activity 42 is not among the tabs opened below, so its mark has nowhere to go and must do no
    // harm.
    reply("FUNC_ID_SEND_HOT_INFO",
          Json::parse(R"([{"activityid": 3, "flag": 1}, {"activityid": 42, "flag": 1}])"));
    openWith({3, 1});
    EXPECT_EQ(find<Button>("gift_8/btn_buy").getTitleText(), "已购买");
    EXPECT_FALSE(find<Button>("gift_8/btn_buy").isEnabled());
    EXPECT_TRUE(isShown("activity_3/img_hasNew_1"));
    push(name("FUNC_ID_SEND_HOT_INFO"), Json::parse(R"([{"activityid": 3, "flag": 0}])"));
    EXPECT_FALSE(isShown("activity_3/img_hasNew_1"));

    // The tap only brings up the question; the draw goes out once it is confirmed.
    tap("gift_7/btn_buy");
    EXPECT_TRUE(sent(name("FUNC_ID_SEND_LIMITBUY_DRAW")).empty());
    tapText("确  定");
    EXPECT_EQ(lastSent(name("FUNC_ID_SEND_LIMITBUY_DRAW")), Json::parse(R"({"id": 7})"));
}

}  // namespace
