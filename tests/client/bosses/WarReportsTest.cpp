/*
 * Pushes war scores and results into a running client as server messages and reads the nodes they
 * produce by name. Score messages make or refresh a strip, and result messages put up a dialog
 * that stays until its exit button is tapped. The early tests push their own JSON, so they control
 * each value. The last one only opens the entry and taps, then polls while the fixture's server
 * sends scores, the result and the return.
 */
#include "app/views/bosses/KuaFuZhan/WarResult.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"

namespace {

constexpr const char* kMeleeScore = "MODULE_ID_JUMPAREA_FIGHTING SEND_FIGHTING_SCORE";
constexpr const char* kMeleeResult = "MODULE_ID_JUMPAREA_FIGHTING SEND_FIGHTING_RESULT";
constexpr const char* kMiningScore = "MODULE_ID_JUMPAREA_DIG_MINE FUNC_ID_SEND_SCORE_INFO";
constexpr const char* kMiningResult = "MODULE_ID_JUMPAREA_DIG_MINE FUNC_ID_SEND_WAR_RESULT";

using WarReports = InGame;

// Dereferences the lookup, so the id must be one that the colour table holds.
Color colour(int id) {
    return *LocalDataManager::getInstance().lookupColorInfo(id);
}

TEST_F(WarReports, TheMeleeStripShowsThePlayersTeamInItsColourAndShowflagHidesIt) {
    push(kMeleeScore, R"({"teamscore1": 120, "teamscore2": 95, "teamid": 2, "playerscore": 30,
                          "teamcolor1": 2, "teamcolor2": 4, "showflag": 0})");
    // A showflag of 0 still builds the strip. The next message carries no showflag, and the strip
    // then becomes visible.
    EXPECT_FALSE(isShown("Node_CrossServerMeleeScoreInfoNode")) << "made, but hidden";
    push(kMeleeScore, R"({"teamscore1": 150, "teamscore2": 160, "teamid": 7, "playerscore": 44,
                          "teamcolor1": 2, "teamcolor2": 4})");
    EXPECT_EQ(text("Text_MyTeamScore"), "160") << "any team but 1 is team 2";
    EXPECT_EQ(text("Text_EnemyTeamScore"), "150");
    EXPECT_EQ(text("Text_MyScore"), "44");
    // Colours follow the same choice as the scores: team 7 counts as team 2, so its own colour is
    // teamcolor2 (4) and the enemy's is teamcolor1 (2).
    EXPECT_EQ(find<Label>("Text_MyScore").getTextColor(), colour(4));
    EXPECT_EQ(find<Label>("Text_EnemyTeam").getTextColor(), colour(2));
    EXPECT_EQ(find("Node_CrossServerMeleeScoreInfoNode").getChildrenCount(), 1u) << "one strip, updated";
}

TEST_F(WarReports, EachMiningScoreReplacesTheStripAndTheResultEndsIt) {
    push(kMiningScore,
         R"({"firstscore": 860, "firstguildname": "断剑门", "myguildscore": 540, "myscore": 75})");
    push(kMiningScore,
         R"({"firstscore": 900, "firstguildname": "听雪楼", "myguildscore": 900, "myscore": 80})");
    EXPECT_EQ(find("Node_KuaFuCaiKuang").getChildrenCount(), 1u);
    EXPECT_EQ(text("Text_FirstGuildName"), "听雪楼");
    push(kMiningResult, R"({"isWin": false, "prizeinfo": ""})");
    EXPECT_EQ(find("Node_KuaFuCaiKuang").getChildrenCount(), 0u);
    EXPECT_TRUE(showsText("战斗结束")) << "the end picture, won or lost";
    EXPECT_TRUE(isShown("KuaFuGongFangResult/Node_Light"));
}

TEST_F(WarReports, PrizesStandInOneRowCentredOnTheTemplateAndTakeOnlyWholeEntries) {
    // Cells stand 120 apart around the template: two give -60 and 60, three give -120, 0 and 120.
    // The empty entry between "||" yields no cell, and neither does "142:1:1", which has three
    // fields instead of four.
    const std::pair<const char*, std::vector<float>> rows[] = {
        {"", {}},
        {"141:5:1:2", {0}},
        {"141:5:1:2||406:1:0:4", {-60, 60}},
        {"141:5:1:2|406:1:0:4|143:100000:1:3|142:1:1", {-120, 0, 120}},
    };
    for (const auto& [text, offsets] : rows) {
        push(kMeleeResult, Json::object({{"isWin", true}, {"prizeinfo", text}}));
        Node& dialog = find("CrossServerMeleeFinishView");
        const Node& place = dialog.find("Panel_Prize");
        std::vector<float> shown;
        // The cells are siblings of the template panel, so both positions share one parent and
        // their difference is the offset.
        for (const Ref<Node>& cell : place.getParent()->getChildren()) {
            if (cell->getName() == "prize") shown.push_back(cell->getPosition().x - place.getPosition().x);
        }
        EXPECT_EQ(shown, offsets) << text;
        // Dialogs stack, so each must be closed before the next row of the table is looked up.
        tap("CrossServerMeleeFinishView/Button_Exit");
    }
    EXPECT_EQ(WarResult::parsePrizes("143:100000:1:3")[0].quality, 3);
}

TEST_F(WarReports, ResultsStayUntilTheirExitAndStack) {
    push(kMeleeResult, R"({"isWin": false, "prizeinfo": "141:5:1:2"})");
    push("MODULE_ID_JUMPAREA_ATTACK_DEFENCE FUNC_ID_SEND_WAR_RESULT", R"({"isWin": true, "prizeinfo": ""})");
    // A long wait shows that no timer closes either dialog.
    wait(30);
    EXPECT_TRUE(showsText("战斗胜利")) << "the later one on top";
    EXPECT_FALSE(isShown("CrossServerMeleeFinishView/Image_Win"));
    tap("KuaFuGongFangResult/Button_Exit");
    EXPECT_TRUE(isShown("CrossServerMeleeFinishView/Image_Lose"));
}

TEST_F(WarReports, EnteringTheMeleeCrossesOverScoresEndsAndComesBack) {
    push("MODULE_ID_JUMP_AREA_PANEL FUNC_ID_SEND_BASECONFIG",
         R"([{"ListItemName": "跨服乱战", "ModuleID": 1119}])");
    tap("Button_Enter");
    // Polls for at most 60 * 0.25 = 15 seconds and stops early once the score appears; a timeout
    // shows up in the check after the loop.
    for (int turn = 0; turn < 60 && !isShown("Text_MyTeamScore"); ++turn) wait(0.25);
    EXPECT_EQ(text("Text_MyTeamScore"), "120");
    for (int turn = 0; turn < 60 && !isShown("CrossServerMeleeFinishView"); ++turn) wait(0.25);
    ASSERT_TRUE(isShown("CrossServerMeleeFinishView/Image_Win"));
    tap("Button_Exit");
    for (int turn = 0; turn < 80 && !showsText("已返回本服"); ++turn) wait(0.25);
    EXPECT_TRUE(showsText("已返回本服"));
    EXPECT_TRUE(isInWorld());
}

}  // namespace
