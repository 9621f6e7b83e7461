/*
 * Checks the endless tower's screens from the client side: its level arithmetic, the main panel
 * with its daily reward and ranking, the fight result, and the scrolling strip of levels. A test
 * supplies the server's messages as JSON, through answer before a view opens or push once the game
 * runs, then taps nodes, lets time pass, and compares the shown nodes and the sent requests with
 * what it expects. One level number ties the screens together: ten layers make a heaven, so level
 * 11 is heaven 2, layer 1. Where requests are counted after other traffic, forgetSent goes before
 * the step under test.
 */
#include <fmt/core.h>

#include "app/views/dungeons/tower/TowerLevels.h"
#include "app/views/dungeons/tower/TowerView.h"
#include "app/views/dungeons/tower/View_EndlessFightIn.h"
#include "app/views/stage/UIRootView.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kChange = "MODULE_ID_ENDLESS_FIGHTIN FUN_CHG_INFO";

class Tower : public InGame {
protected:
    // Takes the change record as JSON text and wraps it in the message form used throughout: a
    // "send" array holding the message key, then its payload. The answer is set before the panel
    // opens, so that it is in place when the panel fills itself.
    void openWith(const std::string& change) {
        answer(kChange, Json::object({{"send", Json::array({kChange, Json::parse(change)})}}));
        open(PanelID::EndlessFightInPanel);
        settle();
    }
    // Reads the title of an unmarked cell. Cells count from 1 at the top, so at level 20 cell 1
    // stands for layer 10 and cell 6 for layer 5; the current layer's title is read under "seled"
    // instead.
    std::string layerTitle(int cell) const { return text(fmt::format("layer_{}/unsel/title", cell)); }
};

TEST(TowerLevels, HeavensHoldTenLayers) {
    // Levels 10 and 11 sit on both sides of a heaven's boundary. Level 25 is two full heavens and
    // five layers, hence heaven 3, layer 5. Level 0 stands for no level and must give 0 and 0, not
    // heaven 1.
    const struct {
        int level, heaven, layer;
        const char* text;
    } cases[] = {{1, 1, 1, "1重天1层"},
                 {10, 1, 10, "1重天10层"},
                 {11, 2, 1, "2重天1层"},
                 {25, 3, 5, "3重天5层"},
                 {0, 0, 0, "0重天0层"}};
    for (const auto& c : cases) {
        const TowerPlace place = TowerPlace::of(c.level);
        EXPECT_EQ(place.heaven, c.heaven) << c.level;
        EXPECT_EQ(place.layer, c.layer) << c.level;
        EXPECT_EQ(TowerPlace::text(c.level), c.text);
    }
    // The column lists six layers from the top down and stays inside one heaven. Level 16 is layer
    // 6 and level 20 is layer 10, yet both give 10 to 5: the window stops at layer 10 and does not
    // run on into heaven 3.
    EXPECT_EQ(TowerView::columnLayers(5), std::vector<int>({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(TowerView::columnLayers(16), std::vector<int>({10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(TowerView::columnLayers(20), std::vector<int>({10, 9, 8, 7, 6, 5}));
}

TEST_F(Tower, TheColumnMarksTheCurrentLayerAndAFinishedTowerTakesNoChallenge) {
    // Seven box gifts go in, one with an id the client does not know, which gives the six list
    // items expected below.
    openWith(R"({"CurrFightingLv": 20, "isend": true, "leftturn": 0, "drawflag": 1, "daygift": [],
                 "boxgift": [{"id": 141, "num": 1}, {"id": 406}, {"id": 406}, {"id": 406}, {"id": 406},
                             {"id": 406}, {"id": 999999}]})");
    EXPECT_EQ(text("labChong"), "2");
    EXPECT_EQ(text("labCeng"), "10");
    EXPECT_TRUE(isShown("layer_1/seled"));
    EXPECT_EQ(text("layer_1/seled/title"), "第 10 层");
    EXPECT_EQ(layerTitle(6), "第 5 层");
    auto& challenge = find<Button>("Button_Challenge");
    EXPECT_FALSE(challenge.isEnabled());
    EXPECT_EQ(challenge.getTitleText(), "已通关");
    EXPECT_FALSE(isShown("btnTurnTable/img_hasNew_1"));
    EXPECT_FALSE(isShown("btnReward/img_hasNew_1")) << "no gift to claim";
    const auto& rewards = find<ListView>("ListView_Reward");
    EXPECT_EQ(rewards.getItemCount(), 6) << "the unknown item is left out";
    EXPECT_FLOAT_EQ(rewards.getContentSize().width, 550);

    tap("btnTurnTable");
    EXPECT_EQ(sent("MODULE_ID_ENDLESS_FIGHTIN FUNC_OPEN_TURNTABLE").size(), 1u) << "whatever leftturn holds";
}

TEST_F(Tower, TheDailyRewardOpensUnlessClaimed) {
    openWith(
        R"({"CurrFightingLv": 11, "drawflag": 0, "daygift": [{"id": 141, "num": 5}, {"id": 999999}, {"id": 406}]})");
    tap("btnReward");
    ASSERT_TRUE(isShown("TowerDailyRewardView"));
    EXPECT_EQ(text("TowerDailyRewardView/lab_layer"), "2重天1层");
    EXPECT_FALSE(find<Button>("Button_Get").isEnabled());
    EXPECT_FALSE(isShown("Image_get"));
    EXPECT_TRUE(isShown("gift_3")) << "an unknown gift keeps its cell";
    // Cells stand 88 apart from zero, so the third gift lies at 176. Dropping the unknown second
    // gift would move this one to 88.
    EXPECT_FLOAT_EQ(find("gift_3").getPosition().x, 2 * 88);
    tap("TowerDailyRewardView/Button_Close");

    // A drawflag of 2 and a missing one must act alike: the tap shows the notice and no dialog.
    // The dialog opened earlier has to be closed first, or the isShown check would find it.
    for (const char* change : {R"({"CurrFightingLv": 11, "drawflag": 2})", R"({"CurrFightingLv": 11})"}) {
        push(kChange, change);
        settle();
        tap("btnReward");
        wait(1.5);
        EXPECT_FALSE(isShown("TowerDailyRewardView")) << change;
        EXPECT_TRUE(showsText("今日奖励已领取！")) << change;
    }
}

TEST_F(Tower, TheRankingShowsTheLastLevelClearedAndHidesEmptySlots) {
    answer("MODULE_ID_ENDLESS_FIGHTIN FUNC_SEND_ORDERINFO",
           Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUNC_SEND_ORDERINFO",
                           [{"name": "甲", "level": 31}, {"name": "乙", "level": 26}]]})"));
    openWith(R"({"CurrFightingLv": 26})");
    // Another player's level is shown as sent: 31 is heaven 4, layer 1.
    EXPECT_EQ(text("Panel_rank1/txt_num"), "4重天1层");
    EXPECT_TRUE(isShown("Panel_rank2"));
    EXPECT_FALSE(isShown("Panel_rank3"));
    tap("Button_Rank");
    // The player's own row counts from the level now being fought, so 26 is shown as 25, the last
    // one cleared: heaven 3, layer 5.
    EXPECT_EQ(text("Panel_MyRank/lab_myLayer"), "3重天5层");
    EXPECT_FALSE(isShown("TowerRankView/Panel_List/img_medal#3"));
}

TEST_F(Tower, BeforeAnyLevelIsKnownTheRankingShowsNothingCleared) {
    // A change reply replaces the record whole, so an empty one leaves no current level.
    openWith("{}");
    tap("Button_Rank");
    // Taking one from an absent level must stop at zero and not yield a negative place.
    EXPECT_EQ(text("Panel_MyRank/lab_myLayer"), "0重天0层");
}

constexpr const char* kPrize = "MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE";
using TowerResult = InGame;

// TowerResult is an alias of InGame. TEST_F names the suite after the token it is given, so these
// tests are reported as their own group with no fixture class added.
TEST_F(TowerResult, AWinGoesOnToTheNextLevelByItselfWithoutCollecting) {
    forgetSent();
    push(kPrize, R"({"retcode": 0, "PrizeList": [{"id": 141, "num": 5}, {"id": 406, "num": 1}]})");
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动进入下一关");
    EXPECT_EQ(text("btn_Rechallenge"), "领取离开");
    wait(3);
    const Node& panel = find("reward/panel");
    ASSERT_EQ(panel.getChildrenCount(), 2);
    const float middle = panel.getContentSize().width / 2;
    // Two prizes are centred as a pair 100 apart, so they lie 50 to the left and right of the
    // panel's middle.
    EXPECT_FLOAT_EQ(panel.getChildren()[0]->getPosition().x, middle - 50);
    EXPECT_FLOAT_EQ(panel.getChildren()[1]->getPosition().x, middle + 50);
    // With the 3 seconds above this makes 5.5, just past the five-second countdown.
    wait(2.5);
    EXPECT_EQ(sent("MODULE_ID_ENDLESS_FIGHTIN FUNC_CONTINUE_FIGHT").size(), 1u);
    EXPECT_TRUE(sent("MODULE_ID_ENDLESS_FIGHTIN FUN_GET_PRIZE").empty());
    EXPECT_FALSE(isShown("TowerFightResultView"));
}

TEST_F(TowerResult, CollectingLeavesOnceAndTheCountdownSendsNothingAfter) {
    forgetSent();
    push(kPrize, R"({"retcode": 0, "PrizeList": [{"id": 141, "num": 5}]})");
    tap("btn_Rechallenge");
    // Waiting beyond the five seconds lets a countdown still running after the tap show itself, as
    // a continue request or a second exit.
    wait(6);
    EXPECT_EQ(sent("MODULE_ID_ENDLESS_FIGHTIN FUN_GET_PRIZE").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").size(), 1u);
    EXPECT_TRUE(sent("MODULE_ID_ENDLESS_FIGHTIN FUNC_CONTINUE_FIGHT").empty());
}

TEST_F(TowerResult, WithoutPrizesOnlyLeavingIsOffered) {
    forgetSent();
    push(kPrize, R"({"retcode": 7})");
    EXPECT_FALSE(isShown("TowerFightResultView")) << "no fight ended";
    // An empty prize list still opens the result, but the countdown now ends in leaving. It sends
    // the same collect and exit requests as a tap on the button, which stands alone in the middle.
    push(kPrize, R"({"retcode": 0, "PrizeList": []})");
    EXPECT_EQ(text("lab_AutoExitTip"), "5秒后自动离开");
    EXPECT_FALSE(isShown("btn_Exit"));
    const Node& leave = find("btn_Rechallenge");
    EXPECT_FLOAT_EQ(leave.getPosition().x, leave.getParent()->getContentSize().width / 2);
    wait(5.5);
    EXPECT_EQ(sent("MODULE_ID_ENDLESS_FIGHTIN FUN_GET_PRIZE").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_SINGLECOPY FUNC_EXITCOPY").size(), 1u);
}

constexpr const char* kBase = "MODULE_ID_ENDLESS_FIGHTIN FUN_BASE_INFO";
using TowerStrip = InGame;

TEST_F(TowerStrip, ABaseReplyAfterTheChangeStillFillsAndCentresTheStrip) {
    answer(kChange, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_CHG_INFO",
        {"CurrFightingLv": 40, "NeedCombatScore": 1, "PrizeFlags": [1]}]})"));
    // The base information follows the change information by a second.
    answer(kBase, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_BASE_INFO", {"MaxLv": 60}, 1]})"));
    const Ref<View_EndlessFightIn> strip = View_EndlessFightIn::create();
    UIRootView::addGeneralView(strip);
    // Long enough for the base reply, which comes a second late. The strip takes its 60 cells from
    // MaxLv, so centring on level 40 has to hold once that count is known, not just when the
    // change arrives.
    wait(2);
    const auto& table = find<TableView>("strip");
    EXPECT_EQ(table.getCellCount(), 60);
    EXPECT_FLOAT_EQ(table.getScrollOffset().x, strip->centreOffset(40));
    EXPECT_GT(table.getScrollOffset().x, 0);
    EXPECT_FLOAT_EQ(strip->centreOffset(1), 0) << "the strip starts no later than the view";
    // The offset is clamped at both ends: level 1 gives 0, and the last level gives the furthest
    // scroll the table allows.
    EXPECT_FLOAT_EQ(strip->centreOffset(60), table.getMaxScrollOffset().x);
}

// Centred on a level as far as its ends let it, the strip shows its cells whole at rest: a boss level among
// them, at either end, or centred itself.
TEST_F(TowerStrip, AtRestNoCellIsCutAtTheEdges) {
    answer(kBase, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_BASE_INFO", {"MaxLv": 60}]})"));
    UIRootView::addGeneralView(View_EndlessFightIn::create());
    wait(1);
    // Covers both ends, levels close to them, and the middle with and without a boss level
    // centred.
    for (const int level : {1, 4, 23, 25, 57, 60}) {
        push(kChange, Json::object({{"CurrFightingLv", level}, {"NeedCombatScore", 1}}));
        wait(0.5);
        const auto& table = find<TableView>("strip");
        const Rect view = table.getWorldBox();
        int whole = 0;
        for (const Ref<Node>& node : Driver::shownBelow(table)) {
            if (!node->getName().starts_with("panel_")) continue;
            const Rect box = node->getWorldBox();
            // A cell passes if it lies wholly outside the view or if its overlap with the view
            // equals its own box; anything between is a cut cell.
            EXPECT_TRUE(!view.intersects(box) || view.intersection(box) == box)
                << "level " << node->find<Label>("lab_level").getString() << " centred on " << level;
            whole += view.intersects(box) ? 1 : 0;
        }
        // Guards against an empty pass: with no cells found, the loop above would check nothing.
        EXPECT_GE(whole, 5) << "centred on " << level;
    }
}

TEST_F(TowerStrip, OnlyBoxesStillToBeTakenOrAheadShowTheirPrizes) {
    // At level 8 the nearest boxes are level 5 behind and level 10 ahead. The single prize flag
    // marks the first box as taken.
    answer(kChange, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_CHG_INFO",
        {"CurrFightingLv": 8, "NeedCombatScore": 1, "PrizeFlags": [1]}]})"));
    answer(kBase, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_BASE_INFO", {"MaxLv": 30}]})"));
    UIRootView::addGeneralView(View_EndlessFightIn::create());
    wait(1);
    forgetSent();
    tap("panel_boss_before/img_box");  // level 5: taken
    wait(0.5);
    EXPECT_TRUE(sent("MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE").empty());
    tap("panel_boss_after/img_box");  // level 10: ahead
    wait(0.5);
    EXPECT_EQ(sent("MODULE_ID_ENDLESS_FIGHTIN FUN_SHOW_PRIZE").back()["Level"], 10);
    EXPECT_TRUE(showsText("确  认"));
}

TEST_F(TowerStrip, AClearedTowerTakesNoFight) {
    // The current level, 31, is one past MaxLv, and that alone marks the tower as cleared here: no
    // isend flag is sent.
    answer(kChange, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_CHG_INFO",
        {"CurrFightingLv": 31, "NeedCombatScore": 1}]})"));
    answer(kBase, Json::parse(R"({"send": ["MODULE_ID_ENDLESS_FIGHTIN FUN_BASE_INFO", {"MaxLv": 30}]})"));
    UIRootView::addGeneralView(View_EndlessFightIn::create());
    wait(1);
    auto& fight = find<Button>("btn_fight");
    EXPECT_FALSE(fight.isEnabled());
    EXPECT_EQ(fight.getTitleText(), "通  关");
    EXPECT_FALSE(isShown("panel_fightInfo"));
}

}  // namespace
