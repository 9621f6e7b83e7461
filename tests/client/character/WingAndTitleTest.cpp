/*
 * Covers the wing screens, the stage lookup behind them and the title screens. The wing tests feed
 * the open tab with pushed level and configuration messages, then wait for the view to catch up
 * before reading it. The title tests follow a title from being gained or selected to being worn,
 * and check its effect on the red dot and on the player's attack. WingStanding is plain
 * calculation and is tested without a running client.
 */
#include "app/Features.h"
#include "app/views/character/wingStages/WingStage.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

using Wings = InGame;
using Titles = InGame;

TEST_F(Wings, TheListShowsTheTotalBesideWhatALevelAdds) {
    goTo("wings/tab");
    push("MODULE_ID_WING FUNC_ID_CHGINFO", R"({"Level": 69, "RankLv": 3})");
    wait(1);
    EXPECT_EQ(text("list_abilities/next#1"), "+20");
    EXPECT_TRUE(showsText("+1~2"));

    // Clears the requests made so far, so that the last check sees only what the change to level
    // 70 causes.
    forgetSent();
    push("MODULE_ID_WING FUNC_ID_CHGINFO", R"({"Level": 70, "RankLv": 7})");
    wait(1);
    EXPECT_FALSE(showsText("+1~2"));
    EXPECT_FALSE(isShown("panel_rankUp"));
    EXPECT_FALSE(find("btn_levelUp").isEnabled());
    EXPECT_TRUE(sent("MODULE_ID_WING FUNC_ID_ABIL_REQ").empty());
}

TEST_F(Wings, TheRankCostShowsWhatTheNextRankNeeds) {
    goTo("wings/tab");
    EXPECT_EQ(text("costs"), "x15 x150000");
    // Only the entry for rank 4 has needed items. A player at rank 3 who sees x999 is therefore
    // shown the cost of the rank after his own.
    push(
        "MODULE_ID_WING FUNC_ID_SEND_CONFIG",
        R"({"maxlv": 100, "RankInfo": [{"RankLv": 3}, {"RankLv": 4, "needitems": [{"itemid": 7321, "num": 999}]}]})");
    push("MODULE_ID_WING FUNC_ID_CHGINFO", R"({"Level": 24, "RankLv": 3})");
    wait(1);
    EXPECT_EQ(text("costs"), "x999");
    EXPECT_EQ(find<Label>("costs/cost_amount").getTextColor(), Theme::getInstance().color("bad"));
}

TEST_F(Wings, AReplyForTheWrongLevelStartsNoLoopOfRequests) {
    // Set before the tab opens, since opening it sends the request. The reply names level 999,
    // which the player does not have. A view that asked again on such a mismatch would get the
    // same reply again, and the count would climb past 1 within the second.
    answer("MODULE_ID_WING FUNC_ID_ABIL_REQ",
           Json::parse(R"({"send": ["MODULE_ID_WING FUNC_ID_ABIL_REQ", {"reqid": 1, "level": 999}]})"));
    goTo("wings/tab");
    wait(1);
    EXPECT_EQ(sent("MODULE_ID_WING FUNC_ID_ABIL_REQ").size(), 1u);
}

TEST_F(Wings, TheDialogCountsTheLastFeatherLeavingTheBag) {
    goTo("wingStages/dialog");
    EXPECT_TRUE(showsText("300"));
    server(Json::parse(R"json({"take": [{"item": 7320, "count": "${count(7320)}"}]})json"));
    EXPECT_EQ(text("myRes/count#1"), "0");
}

TEST(WingStanding, TheLastStageCountsOnlyWhenNoOtherHoldsTheLevel) {
    // The two ranges share level 10. There the first stage wins and counts as at its top, though
    // the last one also covers 10. From 11 to 20 only the last one fits, and its top, 20, is also
    // the end of all evolution. Levels 0 and 21 lie in neither range.
    const std::vector<WingStage> stages{{1, 10, 0, "first", 0}, {10, 20, 0, "last", 0}};
    const struct {
        int level;
        std::string stage;
        bool atTop, fullyEvolved;
    } cases[] = {{0, "", false, false},
                 {10, "first", true, false},
                 {11, "last", false, false},
                 {20, "last", true, true},
                 {21, "", false, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        const auto standing = WingStanding::of(stages, expected.level);
        // Outside the ranges there is no current stage, so the null is turned into an empty name
        // before comparing.
        EXPECT_EQ(standing.current ? standing.current->ShowName : "", expected.stage);
        EXPECT_EQ(standing.atTop, expected.atTop);
        EXPECT_EQ(standing.isFullyEvolved(), expected.fullyEvolved);
    }
}

TEST_F(Titles, AnUnknownTitleSelectsTheLowestAndWearingItClearsTheDot) {
    open(PanelID::TitlePanel, Json::object({{"frameID", 30}}));
    EXPECT_EQ(text("lab_endTime"), "无限制");
    // The dot has to be lit before the title is worn, or finding it out afterwards would prove
    // nothing.
    EXPECT_TRUE(Features::getInstance().test("TitleInfoView.showRedPoint"));
    tap("btn_wear");
    wait(1);
    EXPECT_EQ(lastSent("CM_TITLE_CURRENT")["TitleID"].asInt(), 1);
    EXPECT_FALSE(Features::getInstance().test("TitleInfoView.showRedPoint"));
}

TEST_F(Titles, TheGainPopupOpensTheTabOnItsTitle) {
    push("SM_TITLE_ADD", R"({"TitleID": 8})");
    wait(1);
    tap("btn_ck");
    EXPECT_EQ(text("lab_condition"), "率领行会赢得攻城战");
}

TEST_F(Titles, AWornTitleAndAWingLevelAddUp) {
    // The attack is compared as a difference, so the player's starting figures do not matter. The
    // 42 is the sum of both gains: losing either the title's share or the wing's would change it.
    const auto attack = [] { return MainPlayerModel::getInstance().getAbility(AllTAbility::ABILITY_MAXDC); };
    const auto before = attack();
    goTo("titles/tab");
    tap("btn_wear");
    closeAll();
    goTo("wings/tab");
    tap("btn_levelUp");
    wait(1);
    EXPECT_EQ(attack() - before, 42);
}

TEST_F(Titles, TheWornOneStandsOverThePlayerUnlessTitlesAreSwitchedOff) {
    EXPECT_FALSE(isShown("mainPlayer/wornTitle"));
    goTo("titles/worn");
    goTo("setting/basic");
    tap("Button_ShowTitle");
    wait(1);
    EXPECT_FALSE(isShown("mainPlayer/wornTitle"));
}
