/*
 * Drives the activity centre and its pages as a player would: server messages are pushed or
 * answered, nodes are tapped by path, and the shown texts, boxes and sent requests are read back.
 * Centre replaces the sandbox's rows with its own before the panel opens, so ids and row order are
 * known; CentrePages keeps the sandbox's rows and reaches a page through a frameID or a scene.
 * Layout checks compare world boxes, in which y grows upwards, so a lower edge has the smaller
 * value.
 */
#include <set>
#include <string>

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/activities/centre/ActivityCenterView.h"
#include "app/views/activities/centre/ActivityKinds.h"
#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/common/items/PrizeCell.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/ModuleID.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

using enum ModuleID;

/// A centre of its own: two single copies and a fireworks row on the daily tab, two quizzes and a hidden row
/// among them, a copy that the server put on the challenge tab, and an empty limited tab.
class Centre : public InGame {
protected:
    // Rows differ just in id, module, param and name; icon, quality and needed level are shared,
    // so a difference between two pages comes from the module or its param.
    static Json row(int id, ModuleID module, int param, const char* name) {
        return Json::object({{"ListItemID", id},
                             {"ModuleID", module},
                             {"Param", param},
                             {"ListItemName", name},
                             {"IconID", 5801},
                             {"QualityLv", 2},
                             {"NeedLevel", 10}});
    }
    // The changing half of a row, matched to its base by ListItemID. A positive lefttime, in
    // seconds, is shown as a refresh countdown in place of PlusInfo; at 0 the text stands, as
    // "第13行" does for row 13.
    static Json change(int id, int hidden = 0, double lefttime = 0) {
        return Json::object({{"ListItemID", id},
                             {"PlusInfo", fmt::format("第{}行", id)},
                             {"HideFlag", hidden},
                             {"lefttime", lefttime}});
    }
    // The base rows are pushed before the change rows that refer to them by id, and both before a
    // test opens the panel.
    void SetUp() override {
        InGame::SetUp();
        // A row's tab is its array's place in the pushed configuration: this array is tab 1, the
        // challenge array tab 2 and the empty one tab 3.
        const Json daily = Json::array({row(10, MODULE_ID_ACTIVITY_SINGLECOPY, 1, "甲本"),
                                        row(11, MODULE_ID_ACTIVITY_SINGLECOPY, 2, "乙本"),
                                        row(12, MODULE_ID_ACTIVITY_YANHUA, 1, "焰火"),
                                        row(13, MODULE_ID_ACTIVITY_ANSWER_QUESTION, 0, "问答"),
                                        row(14, MODULE_ID_ACTIVITY_DXDB, 0, "藏起"),
                                        row(15, MODULE_ID_ACTIVITY_ANSWER_QUESTION, 0, "夜题")});
        const Json challenge = Json::array({row(20, MODULE_ID_ACTIVITY_SINGLECOPY, 3, "错列")});
        push("MODULE_ID_ACTIVITY_CENTER SEND_BASECONFIG",
             Json::array({daily, challenge, Json::array()}).dump());
        // Nested by tab like the base rows. Row 12 carries 3725 seconds for the countdown tests,
        // and row 14 is the hidden one.
        changes_ = Json::array({Json::array({change(10), change(11), change(12, 0, 3725), change(13),
                                             change(14, 1), change(15)}),
                                Json::array({change(20)}), Json::array()});
        // A request for the change rows gets the same rows that are pushed below, so asking while
        // a test runs does not bring in different ones.
        answer(
            "MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO",
            Json::object({{"send", Json::array({"MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO", changes_})}}));
        push("MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO", changes_.dump());
    }
    ActivityCenterView& centre() { return find<ActivityCenterView>("ActivityCenterView"); }
    void openCentre() {
        open(PanelID::ActivityPanel);
        settle();
    }
    // An empty name stands for no page, so a comparison with a kind's name fails cleanly instead
    // of reading through a null pointer.
    std::string page() { return centre().page() ? std::string(centre().page()->kind().name) : ""; }
    // Kept after SetUp so that a test can push the very same values again and see what their new
    // arrival alone changes.
    Json changes_;
};

using FireworksEntry = InGame;

// The ingot price warns while the unbound ingots fall short of it, bound ones aside, and follows them.
TEST_F(FireworksEntry, TheIngotPriceTurnsRedWhileUnboundIngotsFallShort) {
    goTo("activities/fireworks-entry");
    // Looks the label up at each call, so every check reads the colour as it is then.
    const auto colour = [this] { return find<Label>("Text_YBPrice").getTextColor(); };
    EXPECT_EQ(text("Text_YBPrice"), "40");
    // Takes however many unbound ingots (142) the sandbox gave and adds 500 bound ones (143). The
    // price of 40 must stay red, which it would not if the bound ones counted.
    server(R"({"take": [{"item": 142, "count": "${count(142)}"}], "give": [{"item": 143, "count": 500}]})");
    EXPECT_EQ(colour(), TextColor::cl_red);
    // Exactly the price is enough: 40 held against 40 asked turns it white.
    give(142, 40);
    EXPECT_EQ(colour(), TextColor::cl_white);
    // One step down brings the price to 20. Taking 21 of the 40 ingots then leaves 19, one short,
    // so red here shows that the check uses the new price and the new count.
    tap("Button_Minus");
    server(R"({"take": [{"item": 142, "count": 21}]})");
    EXPECT_EQ(colour(), TextColor::cl_red) << "19 of 20";
}

}  // namespace

// Checks the opening choice, the rows listed and the way back from a tab without rows. Row 14 has
// base data like the others, so its absence can come just from its HideFlag.
TEST_F(Centre, TheWalkListsShownRowsTwoToALineAndAnEmptyTabStaysUsable) {
    openCentre();
    EXPECT_EQ(centre().shownTab(), 1);
    EXPECT_EQ(centre().selectedListItemID(), 10) << "the first row, as the centre opens on row 1";
    for (const int id : {10, 11, 12, 13})
        EXPECT_TRUE(isShown(fmt::format("ActivityCenterView/activity_{}", id)));
    EXPECT_FALSE(isShown("ActivityCenterView/activity_14")) << "a hidden row is left out";
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The next row has no lefttime
    // and shows its PlusInfo.
    EXPECT_EQ(text("activity_12/Text_Plus"), "01:02:05后刷新");
    EXPECT_EQ(text("activity_13/Text_Plus"), "第13行");

    // The third tab's array is empty: the old rows and the old page must both go, and the first
    // tab must still fill again afterwards.
    tap("ActivityCenterView/Button_3");
    EXPECT_FALSE(isShown("ActivityCenterView/activity_10"));
    EXPECT_EQ(centre().page(), nullptr) << "no row, no page";
    tap("ActivityCenterView/Button_1");
    EXPECT_TRUE(isShown("ActivityCenterView/activity_10"));
}

// The countdown has to be kept as an end time, not as the received number: the stored lefttime
// stays 3725 while the clock runs.
TEST_F(Centre, ARefreshCountdownGoesOnFromWhenItArrivedThroughRedraws) {
    openCentre();
    // 3725 - 10 = 3715 seconds, which reads 01:01:55.
    wait(10);
    EXPECT_EQ(text("activity_12/Text_Plus"), "01:01:55后刷新");
    // Leaving the tab and returning draws its rows again from the stored change rows, with no new
    // message in between.
    tap("ActivityCenterView/Button_2");
    tap("ActivityCenterView/Button_1");
    EXPECT_EQ(text("activity_12/Text_Plus"), "01:01:55后刷新") << "a redraw must not wind the clock back";
    // The value is the same 3725 as before, so the clock must restart because a message arrived,
    // not because the number differs.
    push("MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO", changes_.dump());
    EXPECT_EQ(text("activity_12/Text_Plus"), "01:02:05后刷新") << "a new value counts from its arrival";
}

// Guards against a loop: if each redraw of a row without its base asked again, every message that
// redraws the page would send another request.
TEST_F(Centre, ACacheFirstRowWithoutItsCacheAsksForItsBaseOncePerChoice) {
    openCentre();
    tap("ActivityCenterView/Button_2");  // row 20 lies where the model never files its base
    const std::string base = "MODULE_ID_ACTIVITY_SINGLECOPY SEND_BASECONFIG";
    // The request names the copy by the row's Param, 3, not by its ListItemID, 20.
    EXPECT_EQ(lastSent(base)["ID"], 3);
    // Empties the record of sent messages, so that the checks below count just what follows the
    // first ask.
    forgetSent();
    // Change messages for the same copy redraw the chosen row while its base is still lacking;
    // none of them may ask.
    for (int i = 0; i < 3; ++i) push(MODULE_ID_ACTIVITY_SINGLECOPY, 2, R"({"ID": 3, "LeftTimes": 1})");
    EXPECT_TRUE(sent(base).empty());
    tap("ActivityCenterView/Button_2");
    EXPECT_EQ(sent(base).size(), 1u) << "a new choice may ask again";
}

// Follows one page through two rows of its kind, then a row of another kind whose page is not
// built until the server has answered.
TEST_F(Centre, APageIsKeptForItsKindAndAnAskFirstRowWaitsForItsAnswer) {
    openCentre();
    ASSERT_EQ(page(), "SingleCopy");
    // Kept to compare identity: a rebuilt page could show the same texts and still be another
    // object.
    ActivityPage* first = centre().page();
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "挑  战");
    tap("ActivityCenterView/activity_11");
    EXPECT_EQ(centre().page(), first) << "the same kind refills its page";
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "扫  荡") << "the sandbox lets copy 2 be swept";
    // The rule's box closes up over its text; a page without prizes stands the way in under it, and shares
    // what the blocks leave of the page evenly above and below them.
    EXPECT_LE(find("Text_Rule").getWorldBox().bottom() - find("Panel_Rule").getWorldBox().bottom(), 40);
    const Rect column = find("Node_Column").getWorldBox();
    const Rect way = find("Node_Bottom").getWorldBox();
    // The way in stands 8 units under the rule's box. The two checks after it want more than 40
    // units left below the way in, and the same amount above the title.
    EXPECT_NEAR(find("Panel_Rule").getWorldBox().bottom() - way.top(), 8, 1);
    EXPECT_GT(way.bottom() - column.bottom(), 40);
    EXPECT_NEAR(column.top() - find("nodeTitle").getWorldBox().top(), way.bottom() - column.bottom(), 1);

    // Replies are held back from here on, so the time between asking and being answered can be
    // looked at.
    servers().holdReplies(true);
    forgetSent();
    tap("ActivityCenterView/activity_13");
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_ANSWER_QUESTION SEND_QUESTION_INFO").size(), 1u);
    EXPECT_EQ(page(), "SingleCopy") << "the previous page stays until the answer";
    // Going to another row and back makes a second choice. The count runs on from forgetSent, so
    // it is 2 although the first request was not answered yet.
    tap("ActivityCenterView/activity_10");
    tap("ActivityCenterView/activity_13");
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_ANSWER_QUESTION SEND_QUESTION_INFO").size(), 2u)
        << "asked at every choice";
}

// Both pages must show what the list row alone gives them, the title and the level gate, when the
// data of their module is absent.
TEST_F(Centre, AQuizAndATowerWithoutTheirDataShowTheirTitleAndGate) {
    openCentre();
    tap("ActivityCenterView/activity_15");
    // The model files the answer under the first quiz, so the second one is drawn without it.
    push(MODULE_ID_ACTIVITY_ANSWER_QUESTION, 1, R"({"status": 1, "seq": 2, "maxnum": 5})");
    ASSERT_EQ(page(), "AnswerQuestion");
    EXPECT_EQ(text("Text_Title"), "夜题");
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "开  始") << "the start face, not a question";
    EXPECT_EQ(text("Text_LeftTimes"), "1/1");

    // A level of 500 is meant to lie above the player's, so that the page shows the gate with that
    // level and not the way in.
    const Json tower = Json::object({{"ListItemID", 30},
                                     {"ModuleID", MODULE_ID_ACTIVITY_SIXLEVEL},
                                     {"ListItemName", "塔名"},
                                     {"NeedLevel", 500}});
    Node& panel = find("ActivityCenterView/Panel_ActivityDetailInfo");
    // The centre's own page leaves the panel first, so that Text_Title and Panel_NoEntry below are
    // found in the page built by hand.
    panel.removeAllChildren();
    // Built and filled directly, past the view's asking and waiting, so the page is drawn from the
    // row alone. The kind is dereferenced at once, so the row's module must be a known one.
    auto& page = panel.addChild(make<ActivityPage>(*activityKindOf(tower)));
    page.fill(tower);
    EXPECT_EQ(text("Text_Title"), "塔名");
    EXPECT_EQ(text("Panel_NoEntry/Text_NeedLevel"), "500级开启");
}

// The page is refilled rather than rebuilt, so a state set by one message lasts until another fill
// resets it. The button disabled at 0 tries must be enabled explicitly once there is no limit.
TEST_F(Centre, FireworksWithoutALimitEnableAPageThatTheLastRowDisabled) {
    openCentre();
    tap("ActivityCenterView/activity_12");
    push(MODULE_ID_ACTIVITY_YANHUA, 2, R"({"ID": 1, "MapLeftTime": 0, "lefttimes": 0})");
    EXPECT_EQ(text("Text_LeftTimes"), "0/3");
    EXPECT_FALSE(centre().page()->enterButton().isEnabled());
    // A lefttimes of -1 means no limit and must not be taken for a number below zero, which would
    // leave the button disabled.
    push(MODULE_ID_ACTIVITY_YANHUA, 2, R"({"ID": 1, "MapLeftTime": 0, "lefttimes": -1, "EnterNeedInfo":
        [{"EnterTimes": 1, "StaySeconds": 5400, "NeedItemID": 170, "NeedItemNum": 1, "DoubleNeedYB": 20}]})");
    EXPECT_EQ(text("Text_LeftTimes"), "无限制");
    EXPECT_TRUE(centre().page()->enterButton().isEnabled());
    tap("Panel_Entry/Button_Enter");
    // The first entry's StaySeconds, 5400, is 3600 + 30 times 60. A MapLeftTime of 0 makes the
    // press open the dialog with this text.
    EXPECT_EQ(text("Text_StayTime"), "1小时30分钟") << "no map time: the entry dialog";
}

TEST_F(Centre, AnExchangeOpensItsRewardsOnlyWhenItGaveSome) {
    open(PanelID::ActivityYanhuaExchangePanel);
    settle();
    ASSERT_TRUE(isShown("Button_Exchange1"));
    // The same message reports both outcomes: an empty list is a refusal, a list with prizes a
    // success. The confirm button's text tells whether the rewards window opened.
    push(MODULE_ID_YANHUA_NEW, 4, "[]");
    EXPECT_FALSE(showsText("确  定")) << "a refusal gave nothing";
    push(MODULE_ID_YANHUA_NEW, 4, R"([{"id": 141, "num": 5000}])");
    EXPECT_TRUE(showsText("确  定"));
}

// The exchange item may be a currency, which changes without a bag message: the owned count follows it too.
TEST_F(Centre, TheExchangesOwnedCountFollowsACurrencyItemAsTheMoneyBarDoes) {
    open(PanelID::ActivityYanhuaExchangePanel);
    settle();
    // Makes sure that the exchange asks for bound ingots, item 143; with another item the gift
    // below would prove nothing.
    ASSERT_EQ(text("Text_OwnedCaption"), "持有绑定元宝：");
    // The starting amount is read rather than assumed, so the test does not depend on what the
    // sandbox's player owns.
    const int64_t owned = std::stoll(text("Text_Owned"));
    give(143, 3);
    settle();
    EXPECT_EQ(text("Text_Owned"), std::to_string(owned + 3));
}

// The request for row 20 is kept while tab 1 is shown and used when tab 2 is chosen. On the way
// back it matches no row, so the first row, 10, is taken.
TEST_F(Centre, AGuidedTabChoosesTheRequestedRowOnceAndAHiddenHotRowLightsItsTab) {
    // Marks row 14, which has no node of its own in the list, so the mark on the tab must come
    // from the data and not from the rows drawn.
    push("MODULE_ID_ACTIVITY_CENTER SEND_SINGLE_HOT_INFO", R"({"ListItemID": 14, "HotFlag": 1})");
    open(PanelID::ActivityPanel, Json::parse(R"({"frameID": 20, "extParam": 2})"));
    settle();
    EXPECT_EQ(centre().shownTab(), 1) << "opened on row 1's tab";
    EXPECT_TRUE(isShown("ActivityCenterView/Button_1/Image_HasNew")) << "row 14 is hidden but hot";
    EXPECT_FALSE(isShown("ActivityCenterView/Button_2/Image_HasNew"));
    tap("ActivityCenterView/Button_2");
    EXPECT_EQ(centre().selectedListItemID(), 20);
    tap("ActivityCenterView/Button_1");
    EXPECT_EQ(centre().selectedListItemID(), 10) << "row 20 is not on this tab";
}

/// Pages whose rows come from the sandbox's own centre.
class CentrePages : public InGame {
protected:
    ActivityCenterView& centre() { return find<ActivityCenterView>("ActivityCenterView"); }
};

TEST_F(CentrePages, APrizeStripBouncesAtBothEnds) {
    goTo("activities/single-boss");
    const auto& list = find<ListView>("ListView_Prize/list_strip");
    // Scroll offsets at rest run from 0 to this value, the width of the contents less the width
    // that is visible.
    const float end = list.getInnerContainerSize().width - list.getContentSize().width;
    ASSERT_GT(end, 0) << "more prizes than the strip shows";
    // Pulls the contents 60 to the right from the start, which gives an offset below 0 until the
    // strip is let go and springs back.
    drag("ListView_Prize/list_strip", {60, 0});
    EXPECT_LT(list.getScrollOffset().x, -10) << "carried past its start";
    wait(1);
    EXPECT_FLOAT_EQ(list.getScrollOffset().x, 0);
    // Covers the whole way to the end and 60 more, so the strip passes its end wherever that lies.
    drag("ListView_Prize/list_strip", {-end - 60, 0});
    EXPECT_GT(list.getScrollOffset().x, end + 10) << "carried past its end";
    wait(1);
    EXPECT_NEAR(list.getScrollOffset().x, end, 0.5F);
}

TEST_F(CentrePages, TheGuildsAtWarLeaveOutTheEmptyOnesAndTheHoldersShowTheirVacancies) {
    open(PanelID::ActivityPanel, Json::parse(R"({"frameID": 202})"));
    settle();
    EXPECT_EQ(text("Text_ChiefName"), "铁无涯");
    EXPECT_TRUE(isShown("Node_ChiefAvatar"));
    // A post without a holder shows a set text as its name and a placeholder picture instead of
    // the avatar.
    EXPECT_EQ(text("Text_Manager2Name"), "虚位以待");
    EXPECT_TRUE(isShown("Image_Manager2Placeholder"));
    EXPECT_FALSE(isShown("Node_Manager2Avatar")) << "a vacant post shows its placeholder alone";
    tap("Button_GuildList");
    EXPECT_TRUE(showsText("千帆阁"));
    EXPECT_FALSE(showsText("无主之地")) << "no master";
    EXPECT_FALSE(showsText("残阳殿")) << "no members";
    // This list is empty. The name from the first window must still be shown, so the reply may not
    // refill or close that window.
    push(MODULE_ID_ACTIVITY_VLG, 3, "[]");
    EXPECT_TRUE(showsText("千帆阁")) << "each list opens one of its own";
}

// One button serves both steps: it buys first, with command 4, and after the answer it enters,
// with command 3. The floors' times are drawn in the same page.
TEST_F(CentrePages, TheSixLevelTowerBuysBeforeItEntersAndItsFloorsCountDown) {
    open(PanelID::ActivityPanel, Json::parse(R"({"frameID": 124})"));
    settle();
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "购  买");
    EXPECT_EQ(text("Node_Extra/row#3/Text_Time"), "01：02：05");
    EXPECT_EQ(text("Node_Extra/row#1/Text_Time"), "已刷新！");
    tap("Panel_Entry/Button_Enter");
    EXPECT_EQ(sent(MODULE_ID_ACTIVITY_SIXLEVEL, 4).size(), 1u);
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "进  入");
    tap("Panel_Entry/Button_Enter");
    EXPECT_EQ(sent(MODULE_ID_ACTIVITY_SIXLEVEL, 3).size(), 1u);
    // Neither bought nor buyable: the caption turns to entering, but the button is disabled, since
    // there is nothing to enter with.
    push(MODULE_ID_ACTIVITY_SIXLEVEL, 2, R"({"Status": 0, "LeftBuyTimes": 0, "bossinfos": []})");
    EXPECT_EQ(text("Panel_Entry/Button_Enter"), "进  入");
    EXPECT_FALSE(centre().page()->enterButton().isEnabled()) << "nothing left to buy";
}

// Measures the window from the cells it shows: all must lie wholly inside the view, in the
// expected number of lines, with little room below the last.
TEST_F(CentrePages, AFloorsPrizesWindowIsAsTallAsItsLinesOfPrizes) {
    open(PanelID::ActivityPanel, Json::parse(R"({"frameID": 124})"));
    settle();
    // The fourth floor drops seven, two lines; the fifth one, a line.
    for (const auto& [floor, lines] : {std::pair{4, 2}, std::pair{5, 1}}) {
        tap(fmt::format("Node_Extra/row#{}/Button_Prize", floor));
        const Rect view = find("Panel_Dialog/ScrollView_Prize").getWorldBox();
        // Starts at the view's upper edge and sinks to the lowest cell's lower edge, as y grows
        // upwards.
        float lowest = view.top();
        // Cells of one line share their upper edge, so the number of different values is the
        // number of lines: seven prizes give 2, one prize gives 1.
        std::set<float> tops;
        for (const Ref<Node>& cell : Driver::shownBelow(find("Panel_Dialog/ScrollView_Prize"))) {
            // The walk also returns the other nodes shown under the view; those that are not prize
            // cells would upset the line count.
            if (!dynamic_cast<const PrizeCell*>(cell.get())) continue;
            const Rect box = cell->getWorldBox();
            // A cell whose overlap with the view is the cell itself is not cut off at any side.
            EXPECT_EQ(box.intersection(view), box) << floor;
            lowest = std::min(lowest, box.bottom());
            tops.insert(box.top());
        }
        EXPECT_EQ(tops.size(), static_cast<size_t>(lines)) << floor;
        EXPECT_LT(lowest - view.bottom(), 20) << "no empty line under the prizes of floor " << floor;
        // Closed before the next floor, so that Panel_Dialog then names that floor's window.
        tap("Panel_Dialog/Button_Close");
    }
}

TEST_F(CentrePages, TheDoublePrizeEscortWaitsForItsTimeAndNoEscortsLeftStopsBoth) {
    open(PanelID::ActivityPanel, Json::parse(R"({"frameID": 228})"));
    settle();
    EXPECT_FALSE(find<Button>("Panel_Entry/Button_Enter").isEnabled()) << "outside the double-prize time";
    // Leaves out bIsInDoublePrizeTime, so the page cannot tell whether the time has come. One
    // escort used of three leaves 2/3.
    push(MODULE_ID_ACTIVITY_DART_CART, 2, R"({"currBiaoCheTimes": 1})");
    EXPECT_EQ(text("Text_LeftTimes"), "2/3");
    EXPECT_TRUE(find<Button>("Panel_Entry/Button_Enter").isEnabled()) << "an unknown time lets it go";
    // All three escorts are used, and the time is right, so the count alone must disable the
    // button.
    push(MODULE_ID_ACTIVITY_DART_CART, 2, R"({"currBiaoCheTimes": 3, "bIsInDoublePrizeTime": true})");
    EXPECT_EQ(text("Text_LeftTimes"), "0/3");
    EXPECT_FALSE(find<Button>("Panel_Entry/Button_Enter").isEnabled());
}

// The typed count picks one of three tiers, each with its own stay time and price. Input is
// checked against them, and the last good count is what gets sent.
TEST_F(Centre, AFireworksCountTypedOutsideItsTiersChangesNothingAndADecimalCountsItsWholePart) {
    openCentre();
    tap("ActivityCenterView/activity_12");
    push(MODULE_ID_ACTIVITY_YANHUA, 2, R"({"ID": 1, "MapLeftTime": 0, "lefttimes": -1, "EnterNeedInfo": [
        {"EnterTimes": 1, "StaySeconds": 600, "NeedItemID": 170, "NeedItemNum": 1, "DoubleNeedYB": 20},
        {"EnterTimes": 2, "StaySeconds": 7200, "NeedItemID": 170, "NeedItemNum": 2, "DoubleNeedYB": 40},
        {"EnterTimes": 3, "StaySeconds": 5400, "NeedItemID": 170, "NeedItemNum": 3, "DoubleNeedYB": 60}]})");
    tap("Panel_Entry/Button_Enter");
    // 2.7 is cut to 2, not rounded to 3. Tier 2 stays 7200 seconds, shown as 2 hours; the tiers'
    // times are not added up.
    type("Text_Count_edit", "2.7");
    EXPECT_EQ(text("Text_Count"), "2");
    EXPECT_EQ(text("Text_StayTime"), "2小时");
    // The tiers are 1 to 3. A count beyond either end is dropped rather than pulled to the nearest
    // tier: 5 leaves 2 and does not give 3.
    for (const char* outside : {"5", "0", "-1"}) {
        type("Text_Count_edit", outside);
        EXPECT_EQ(text("Text_Count"), "2") << outside;
    }
    tap("Button_NormalEnter");
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_YANHUA ENTER_ACTIVITY").back()["Times"], 2);
}

// The challenge tab's bosses, two to a line, fill the list's four lines, rather than leaving the half of the
// frame under them blank.
TEST_F(CentrePages, TheChallengeTabsBossesFillTheList) {
    for (const Size size : {Size{960, 640}, Size{1024, 768}}) {
        // The client starts again at the new size, so the list is looked up afresh in each round.
        restart({.size = size});
        goTo("activities/challenge");
        const auto& list = find<ListView>("ListView_ActivityItems");
        // Rows and visible height are both 400, 100 for each of the four lines, so there is
        // neither a blank part nor anything to scroll.
        EXPECT_NEAR(list.getItemsLength(), 400, 0.5) << size.width << "x" << size.height;
        EXPECT_NEAR(list.getContentSize().height, 400, 0.5) << size.width << "x" << size.height;
    }
}

// Two lines of opening times leave the least room for the rule, so the page is measured at a
// usual, a very wide and a large 4:3 size.
TEST_F(CentrePages, ARuleUnderTwoLinesOfTimesShowsItsWholeLineAndTheWayInKeepsToTheFoot) {
    for (const Size size : {Size{960, 640}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        goTo("activities/challenge");
        const std::string at = fmt::format("{}x{}", size.width, size.height);
        // A precondition: were the times on one line, the checks below would pass without trying
        // the tight case.
        ASSERT_NE(text("Text_OpenTime").find('\n'), std::string::npos) << at;
        // The text's lower edge lies no deeper than that of its scroll box, so the last line is
        // not cut; half a unit allows for rounding.
        EXPECT_GE(find("Text_Rule").getWorldBox().bottom(), find("Scroll_Rule").getWorldBox().bottom() - 0.5F)
            << at;
        // Here the way in ends level with the column, unlike on a page without prizes, where the
        // spare room is shared above and below.
        EXPECT_NEAR(find("Node_Bottom").getWorldBox().bottom(), find("Node_Column").getWorldBox().bottom(), 1)
            << at;
    }
}
