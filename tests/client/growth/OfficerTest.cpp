/*
 * Checks the position window: the strip and stages drawn from a level, the experience and its dot,
 * the bonus list, the upgrade animations, the task rows and the preview grid. Two pushed messages
 * feed the main part, a ladder of positions with their first levels and a state with the current
 * level, and the window needs both before it draws. Tasks work the same way, with fixed groups in
 * one message and the current task of each group in another. The Officer tests push these by hand,
 * while the last test plays against the harness's own server to check real claims and upgrades.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/stage/HotPoints.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kLadder = "MODULE_ID_OFFICIAL_POSITION FUNC_SEND_BASE_CONFIG";
constexpr const char* kState = "MODULE_ID_OFFICIAL_POSITION FUNC_SEND_CHG_INFO";
constexpr const char* kUpgrade = "MODULE_ID_OFFICIAL_POSITION FUNC_DO_UPGRADE";
constexpr const char* kTasks = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_BASE_INFO";
constexpr const char* kTaskState = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_CHG_INFO";
constexpr const char* kClaim = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_DRAW_GIFT";
constexpr const char* kGo = "MODULE_ID_OFFICIAL_POSITION_TASK FUN_GO";

/// Positions from 1, the first from level 1 and each next one six levels on: 1, 6, 12, 18, ...
Json ladder(int positions) {
    Json list = Json::array();
    // The first position would start at 6 * 0 = 0, so std::max lifts it to 1, which leaves level 0
    // below the ladder. Position 1 therefore has five levels, 1 to 5, and the later ones six each.
    for (int number = 1; number <= positions; ++number)
        list.push(Json::object({{"positionLv", number}, {"minLv", std::max(6 * (number - 1), 1)}}));
    return Json::object({{"MaxLevel", 6 * positions}, {"InfoList", list}});
}

// The default need and single ability serve tests that look only at the level. Pass "[]" for a
// state without any bonus.
Json state(int level, int need = 100, const char* abilities = R"([{"id": 1, "value": 500}])") {
    return Json::object(
        {{"currLevel", level}, {"upgradeNextNeedExp", need}, {"plusAbility", Json::parse(abilities)}});
}

class Officer : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Each request the window can send is registered here, so the tests decide with push()
        // what arrives and when. Leaving one out would let a reply of the server's own mix with
        // the pushed data.
        for (const char* request : {kLadder, kState, kUpgrade, kTasks, kTaskState, kClaim, kGo})
            answer(request);
    }
    // Both messages are in place before the window opens, so its first drawing is already
    // complete. Tests about a late message push it themselves instead.
    void openWith(const Json& positions, const Json& now) {
        push(kLadder, positions);
        push(kState, now);
        open(PanelID::OfficialPositionPanel);
    }
    void setExperience(int64_t experience) {
        server(Json::object({{"attr", Json::object({{"INTVALUE_OFFICIAL_POSITION_EXP", experience}})}}));
    }
    // Joins the numbers of all selected slots, so one comparison proves both that the right slot
    // is selected and that no other is: "2" is slot 2 alone, "" none. Single digits keep the
    // result unambiguous.
    std::string selectedSlots() {
        std::string slots;
        for (int slot = 1; slot <= 7; ++slot) {
            if (isShown(fmt::format("panel_strip/slot_{}/seled", slot))) slots += std::to_string(slot);
        }
        return slots;
    }
    // Works like selectedSlots() for the five stages; "12" means that stages 1 and 2 are lit and 3
    // to 5 are not.
    std::string litStages() {
        std::string stages;
        for (int stage = 1; stage <= 5; ++stage) {
            if (isShown(fmt::format("layout_{}/seled", stage))) stages += std::to_string(stage);
        }
        return stages;
    }
    float bar() { return find<ProgressBar>("bar_stage").getPercent(); }
};

TEST_F(Officer, TheLevelChoosesThePositionItsStageAndThePageOfTheStrip) {
    struct Case {
        int level;
        std::string selected, lit;
        float bar;
        bool named;
    };
    openWith(ladder(13), state(0));
    // The stage is how far the level is past a multiple of six. Level 8 belongs to position 2,
    // which starts at 6, and is stage 2, so two stages light and the bar, which is 0 at stage 1
    // and gains 25 a stage, stands at 25. Level 5 is stage 5 at 100, level 6 starts position 2 at
    // stage 0, and level 0 has no position and so no name.
    for (const Case& test :
         {Case{0, "", "", 0, false}, Case{5, "1", "12345", 100, true}, Case{6, "2", "", 0, true},
          Case{8, "2", "12", 25, true}, Case{35, "6", "12345", 100, true}}) {
        push(kState, state(test.level));
        EXPECT_EQ(selectedSlots(), test.selected) << test.level;
        EXPECT_EQ(litStages(), test.lit) << test.level;
        EXPECT_EQ(bar(), test.bar) << test.level;
        EXPECT_EQ(isShown("panel_name"), test.named) << test.level;
    }
    // Level 36 is 6 * (7 - 1), the first of position 7. The second page runs from 7 to 13 over the
    // seven slots, so the pictures must follow the position number and not the slot number.
    push(kState, state(36));
    EXPECT_EQ(selectedSlots(), "1") << "position 7 opens the second page";
    EXPECT_EQ(find<Sprite>("panel_strip/slot_1/seled").getPictureName(), "ui_officer_grade_7.png");
    EXPECT_EQ(find<Sprite>("img_name").getPictureName(), "ui_officer_name_7.png");
    EXPECT_TRUE(isShown("panel_strip/slot_7")) << "position 13 closes the page";

    // The shorter ladder arrives while the second page is open, and the page must shrink with it:
    // slot 3 is position 9, the last one, and slot 4 would be 10.
    push(kLadder, ladder(9));
    EXPECT_TRUE(isShown("panel_strip/slot_3"));
    EXPECT_FALSE(isShown("panel_strip/slot_4")) << "no position 10";
}

TEST_F(Officer, ALadderThatComesAfterTheStateDrawsTheWindow) {
    // The ladder that entering asks for does not come.
    restart({.start = StartAt::Login});
    // The requests are registered again after the restart and before enterGame(), because the
    // ladder asked for on entering must stay unanswered.
    for (const char* request : {kLadder, kState, kTasks, kTaskState}) answer(request);
    enterGame();
    push(kState, state(14));
    // Entering has asked for the ladder once already; clearing the record makes the count below
    // that of the window alone.
    forgetSent();
    open(PanelID::OfficialPositionPanel);
    EXPECT_EQ(sent(kLadder).size(), 1u) << "the window asks for the ladder it lacks";
    EXPECT_FALSE(isShown("panel_name"));
    push(kLadder, ladder(13));
    // Level 14 is two past the 12 where position 3 starts, hence slot 3 with two stages lit.
    EXPECT_EQ(selectedSlots(), "3");
    EXPECT_EQ(litStages(), "12");
}

TEST_F(Officer, TheExperienceTurnsGreenAndLightsTheDotWhenItReachesTheNeed) {
    setExperience(99);
    openWith(ladder(13), state(3, 100));
    EXPECT_EQ(text("lab_exp"), "99/100");
    EXPECT_EQ(find<Label>("lab_exp").getTextColor(), TextColor::cl_red);
    EXPECT_FALSE(isShown("btn_upgrade/img_hasNew_1"));
    // The experience changes while the window is open, so text, colour and dot must all follow the
    // attribute without a new state. Reaching the need exactly is enough.
    setExperience(100);
    EXPECT_EQ(text("lab_exp"), "100/100");
    EXPECT_EQ(find<Label>("lab_exp").getTextColor(), TextColor::cl_green_1);
    EXPECT_TRUE(isShown("btn_upgrade/img_hasNew_1"));
}

TEST_F(Officer, TheBonusJoinsPairsForTheCareerAndCountsUndrawnAbilitiesInItsHeight) {
    const char* abilities = R"([{"id": 1, "value": 500}, {"id": 3, "value": 10}, {"id": 4, "value": 20},
                                {"id": 5, "value": 11}, {"id": 6, "value": 21}, {"id": 10, "value": 30},
                                {"id": 16, "value": 2}])";
    // Seven abilities make four rows: 1 alone, 3 with 4, 10 without its lower end, and 16. The
    // pair 5 and 6 belongs to another career and takes no row, whereas 16 has no widget yet still
    // counts, which gives the height of four rows of 18.
    openWith(ladder(13), state(3, 100, abilities));
    EXPECT_EQ(text("attr_1/lab_name"), "生命：");
    EXPECT_EQ(text("attr_1/lab_value"), "500");
    EXPECT_EQ(text("attr_2/lab_name"), "攻击：") << "a warrior's attack; the wizard's is left out";
    EXPECT_EQ(text("attr_2/lab_value"), "10~20");
    EXPECT_EQ(text("attr_3/lab_value"), "30") << "a pair that came with its upper end alone";
    EXPECT_FALSE(isShown("attr_4")) << "luck is not drawn";
    EXPECT_EQ(find("panel_attr").getContentSize().height, 4 * 18.f) << "but takes its row";

    push(kState, state(3, 100, "[]"));
    EXPECT_FALSE(isShown("img_attrBg"));
    EXPECT_FALSE(isShown("attr_1"));
}

TEST_F(Officer, AnAcceptedUpgradePlaysThePromotionOrTheStagesLightAndARefusedOneNothing) {
    openWith(ladder(13), state(5));
    tap("btn_upgrade");
    EXPECT_EQ(sent(kUpgrade).size(), 1u);
    push(kState, state(6));
    EXPECT_TRUE(isShown("ani_promotion")) << "a new position";
    EXPECT_EQ(selectedSlots(), "2") << "stage 0 redraws at once";
    wait(2);
    EXPECT_FALSE(isShown("ani_promotion"));

    tap("btn_upgrade");
    // A step within a position plays its light on the stage gained: level 7 is stage 1 of position
    // 2. The stage itself is lit only after the light, so litStages() must be read before and
    // after a wait.
    push(kState, state(7));
    EXPECT_FALSE(isShown("ani_promotion"));
    EXPECT_TRUE(isShown("layout_1/ani_upgrade_success"));
    EXPECT_EQ(litStages(), "") << "the stages show the level before until the light ends";
    EXPECT_EQ(bar(), 0);
    // The second upgrade comes while the first light still plays. Its stage must take over, and
    // after the wait both stages are lit although the first light was cut short.
    tap("btn_upgrade");
    push(kState, state(8));
    EXPECT_EQ(bar(), 25) << "the bar moves at once";
    EXPECT_EQ(litStages(), "");
    wait(2);
    EXPECT_FALSE(isShown("layout_2/ani_upgrade_success"));
    EXPECT_EQ(litStages(), "12");

    tap("btn_upgrade");
    // An unchanged level answers the upgrade and uses it up. That is why level 9, arriving next
    // without another tap, lights its stage with no animation.
    push(kState, state(8));
    EXPECT_FALSE(isShown("layout_2/ani_upgrade_success")) << "refused: the level stayed";
    push(kState, state(9));
    EXPECT_FALSE(isShown("layout_3/ani_upgrade_success")) << "a state without an upgrade plays nothing";
    EXPECT_EQ(litStages(), "123");
}

/// Groups of two tasks each, the second worth more; group 7's list is empty.
Json taskGroups(std::initializer_list<int> groups) {
    Json list = Json::array();
    // Some groups are special so that rows can be told apart: group 3 has no rewards and group 4 a
    // goal of 0. The scores are 10 and 20, so a score also shows which of the two tasks a row has
    // drawn.
    for (const int group : groups) {
        Json tasks = Json::array();
        for (int id = 1; group != 7 && id <= 2; ++id) {
            tasks.push(Json::object(
                {{"id", id},
                 {"desp", fmt::format("任务{}-{}", group, id)},
                 {"maxvalue", group == 4 ? 0 : 3},
                 {"prizelist", group == 3 ? Json::array() : Json::parse(R"([{"id": 141, "num": 50}])")},
                 {"addscore", 10 * id}}));
        }
        list.push(Json::object({{"groupid", group}, {"tasklist", tasks}}));
    }
    return list;
}

// In these tests flag 1 marks a task to claim, 2 one still to be done and 3 one already claimed.
Json current(int group, int id, int flag, int value) {
    return Json::object({{"groupid", group},
                         {"curtask", Json::object({{"id", id}, {"btnflag", flag}, {"curvalue", value}})}});
}

TEST_F(Officer, TaskRowsRunClaimableUnfinishedClaimedAndThoseWithoutATaskLast) {
    // The groups are pushed before the window opens and in mixed order, so the rows cannot come
    // out right by arrival alone.
    push(kTasks, taskGroups({5, 9, 2, 6, 8, 7, 3}));
    openWith(ladder(13), state(1));
    EXPECT_EQ(sent(kTasks).size(), 0u) << "the groups are held";
    Json states = Json::array();
    for (const Json& group : {current(5, 2, 3, 3), current(9, 1, 1, 3), current(2, 1, 2, 1),
                              current(6, 9, 1, 0), current(3, 1, 2, 0)})
        states.push(group);
    push(kTaskState, states);
    // 9 claimable, 2 and 3 unfinished, 5 claimed, then 6 (its task is not in its list) and 8 (no task).
    const char* order[] = {"任务9-1", "任务2-1", "任务3-1", "任务5-2", "任务6-1", "任务8-1"};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(text(fmt::format("task_{}/lab_desc", row)), order[row - 1]);
    EXPECT_FALSE(isShown("task_7")) << "an empty group has no row";

    EXPECT_EQ(find<Button>("task_1/btn_get").getTitleText(), "领 取");
    EXPECT_EQ(text("task_1/lab_progress"), "3/3");
    EXPECT_EQ(find<Label>("task_1/lab_progress").getTextColor(), TextColor::cl_green_1);
    EXPECT_EQ(find<Button>("task_2/btn_get").getTitleText(), "前 往");
    EXPECT_FALSE(isShown("task_4/btn_get"));
    EXPECT_TRUE(isShown("task_4/img_claimed"));
    EXPECT_EQ(text("task_4/lab_progress"), "3/3") << "a claimed row keeps its progress";
    EXPECT_EQ(text("task_4/lab_score"), "20");
    EXPECT_EQ(text("task_3/lab_rewardNum"), "0");
    EXPECT_FALSE(isShown("task_3/img_reward")) << "no reward: no icon from another row";

    tap("task_1/btn_get");
    EXPECT_EQ(lastSent(kClaim), Json::parse(R"({"groupid": 9, "id": 1})"));
    tap("task_2/btn_get");
    EXPECT_EQ(lastSent(kGo), Json::parse(R"({"groupid": 2, "id": 1})"));
    // Group 6 has the claim flag, but its task 9 is not among tasks 1 and 2. Its button therefore
    // reads as for an unfinished task, and the total of two sent messages proves that the tap
    // added none.
    tap("task_5/btn_get");
    EXPECT_EQ(find<Button>("task_5/btn_get").getTitleText(), "前 往");
    EXPECT_EQ(sent(kClaim).size() + sent(kGo).size(), 2u) << "a row without its task sends nothing";
}

TEST_F(Officer, AReusedRowTakesTheColourAndIconOfItsOwnTask) {
    push(kTasks, taskGroups({1, 3, 4}));
    openWith(ladder(13), state(1));
    // All three groups are claimable and keep the order 1, 3, 4, so row 3 is group 4, whose
    // progress stays red at 5 of 0.
    push(kTaskState, Json::array({current(1, 1, 1, 3), current(3, 1, 1, 3), current(4, 1, 1, 5)}));
    EXPECT_EQ(find<Button>("task_1/btn_get").getTitleLabel().getTextColor(), GameColorDefine::GetText);
    EXPECT_TRUE(isShown("task_1/img_reward"));
    EXPECT_EQ(find<Label>("task_3/lab_progress").getTextColor(), TextColor::cl_red)
        << "a goal of 0 is never met";
    EXPECT_TRUE(isShown("task_3/img_reward"));

    // The same cells now show other groups: the first one has no task and no reward.
    push(kTaskState, Json::array({current(1, 1, 2, 0), current(4, 1, 1, 0)}));
    // A new state replaces the whole earlier one: group 4 is claimable, 1 unfinished and 3 has
    // lost its task, which puts group 3 in the row that group 4 had. Text colour and icon must
    // both be set anew there.
    EXPECT_EQ(text("task_3/lab_desc"), "任务3-1");
    EXPECT_EQ(find<Button>("task_3/btn_get").getTitleLabel().getTextColor(), GameColorDefine::BuyText);
    EXPECT_FALSE(isShown("task_3/img_reward"));
}

TEST_F(Officer, TasksThatComeAfterTheirStateAreDrawn) {
    openWith(ladder(13), state(1));
    // The current task has nothing to describe it until its group arrives, so no row shows yet;
    // the state must be kept for that moment.
    push(kTaskState, Json::array({current(1, 1, 1, 3)}));
    EXPECT_FALSE(isShown("task_1"));
    push(kTasks, taskGroups({1}));
    EXPECT_EQ(text("task_1/lab_desc"), "任务1-1");
}

TEST_F(Officer, ThePreviewLaysTheLadderOutEightToARowFromTheTop) {
    struct Case {
        int positions;
        bool scrolls;
    };
    for (const Case& test : {Case{9, false}, Case{40, true}}) {
        openWith(ladder(test.positions), state(1));
        tap("btn_info");
        auto& grid = find<ScrollView>("scroll_grid");
        const Node& first = find("position_1");
        const Node& ninth = find("position_9");
        // Node positions count upwards from the bottom, so the first row lies one cell height
        // below the top of the inner container and the ninth position, first of the second row,
        // two. Measuring from that top works whether or not the ladder is tall enough to scroll.
        const float top = grid.getInnerContainerSize().height;
        EXPECT_EQ(first.getPosition(), Vec2(0, top - first.getContentSize().height)) << test.positions;
        EXPECT_EQ(ninth.getPosition(), Vec2(0, top - 2 * first.getContentSize().height)) << test.positions;
        EXPECT_EQ(find("position_8").getPosition().y, first.getPosition().y);
        EXPECT_EQ(find<Sprite>("position_9/img_title").getPictureName(), "ui_officer_title_9.png");
        EXPECT_EQ(top > grid.getContentSize().height, test.scrolls) << test.positions;
        tap("btn_close");
        EXPECT_FALSE(isShown("scroll_grid"));
        // The first tap closed the preview; this one is for the window below it, so that the next
        // case opens afresh with its own ladder.
        tap("btn_close");
    }
}

using OfficerServer = InGame;

// Runs on plain InGame, without the registered requests of Officer, so that the server itself
// answers claims and upgrades.
TEST_F(OfficerServer, ClaimsGiveExperienceThatAnUpgradeSpendsAndTheButtonsDotFollowsBoth) {
    const auto dot = [](PanelID panel) { return HotPoints::getInstance().hasChangeModuleStatus(panel); };
    EXPECT_TRUE(dot(PanelID::OfficialPositionTaskPanel)) << "the level task is done";
    EXPECT_TRUE(dot(PanelID::OfficialPositionPanel)) << "enough experience for an upgrade";
    open(PanelID::OfficialPositionPanel);
    tap("task_1/btn_get");
    EXPECT_EQ(text("lab_exp"), "2480/1500");
    // Claims as long as the first row offers one. The limit of 10 ends the loop if the button
    // never changes, and the check of the dot then fails instead of the test hanging.
    for (int claim = 0; claim < 10 && find<Button>("task_1/btn_get").getTitleText() == "领 取"; ++claim)
        tap("task_1/btn_get");
    EXPECT_FALSE(dot(PanelID::OfficialPositionTaskPanel)) << "every task done is claimed";

    // A fixed amount makes the result independent of how much the claims gave: 1520 less the 1500
    // needed leaves 20, too little for the next need of 1600, so the dot goes out and a second
    // upgrade changes nothing.
    server(R"({"attr": {"INTVALUE_OFFICIAL_POSITION_EXP": 1520}})");
    tap("btn_upgrade");
    wait(2);
    EXPECT_EQ(text("lab_exp"), "20/1600");
    EXPECT_TRUE(isShown("layout_3/seled"));
    EXPECT_FALSE(dot(PanelID::OfficialPositionPanel));
    tap("btn_upgrade");
    wait(2);
    EXPECT_EQ(text("lab_exp"), "20/1600") << "refused";
}

}  // namespace
