/*
 * Tests the training page of the hero panel: its stages and breakthroughs, the costs, the god
 * skill list and the preview of the next quality. The fixture opens the page on hero 4 before each
 * test, and the tests then push training records and read the page. The train() helper lays the
 * given fields over a plain record, so a test names just what matters to it. Two requests recur,
 * the training itself and the query for the preview, and the tests check which goes out, when, and
 * for which hero.
 */
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "sandbox/game/Session.h"
#include "tests/client/Fixtures.h"

namespace {

// 燕北辰 (4), a warrior of quality 3 in slot 1, is shown first.
class HeroTraining : public InGame {
protected:
    // The base fixture must be up before a panel can be opened. Tests therefore begin on the
    // training page and need not open it themselves.
    void SetUp() override {
        InGame::SetUp();
        open(PanelID::HeroPanel);
        tap("tab_4");
    }

    /// A training record of hero 4, with the fields given and the rest as a plain stage.
    void train(const Json& fields) {
        Json record = Json::object({{"HeroID", 4},
                                    {"CurTrainingLevel", 0},
                                    {"NextItemInfoForSuperUpgrade", Json::array({7323, 5})},
                                    {"NextHeroID", 7}});
        // The given fields go in last and so replace defaults of the same name.
        for (const auto& [key, value] : fields.members()) record.set(key, value);
        push("SM_HERO_UPDATE_TRAININGINFO", record);
    }

    // Counts the lit points by name, from 1 to 10, without asking that they be the first ones.
    int litPips() {
        int lit = 0;
        for (int pip = 1; pip <= 10; ++pip)
            lit += isShown("Panel_Point" + std::to_string(pip) + "/img_point") ? 1 : 0;
        return lit;
    }

    // One side of the preview. Its abilities are keyed `id` and `value` in small letters, unlike
    // the `ID` and `Value` of a training record.
    static Json state(int heroID, int quality, const Json& abilities, const Json& skills = Json::array()) {
        return Json::object({{"HeroID", heroID},
                             {"HeroTrainingLv", 10},
                             {"HeroQualityLv", quality},
                             {"HeroJob", "JOB_WARRIOR"},
                             {"HeroGender", "MALE"},
                             {"HeroAbility", abilities},
                             {"HeroSkills", skills}});
    }
};

TEST_F(HeroTraining, TheTenthStepOfAStageIsABreakthroughWhosePreviewAsksForItsTwoLevels) {
    struct Case {
        Json record;
        int pips;
        const char* nextBreak;
        bool breaks;
        int previewFrom;
    };
    // Level 24 has 4 points lit, its next break is 30 and the preview asks for 29 and 30. Level 9
    // is a breakthrough by the count alone, since the next step is the tenth; level 24 is one
    // because the record says so. At level 10 a new stage starts with no point lit.
    const Case cases[] = {
        {Json::object({{"CurTrainingLevel", 0}}), 0, "10级", false, 9},
        {Json::object({{"CurTrainingLevel", 9}}), 9, "10级", true, 9},
        {Json::object({{"CurTrainingLevel", 10}}), 0, "20级", false, 19},
        {Json::object({{"CurTrainingLevel", 24}, {"IsNextSuperUpgrade", true}}), 4, "30级", true, 29},
    };
    // An empty answer brings no preview up over the page, so the next case can go on with the same
    // buttons.
    answer("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.record.dump());
        train(each.record);
        EXPECT_EQ(litPips(), each.pips);
        EXPECT_EQ(text("Text_NextBreak"), each.nextBreak);
        EXPECT_EQ(isShown("Button_Break"), each.breaks);
        // Exactly one of the two buttons may be shown, so they must always differ.
        EXPECT_NE(isShown("Button_AutoTrain"), each.breaks);
        tap("Button_Preview");
        const Json query = lastSent("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY");
        EXPECT_EQ(query["traininglv1"], each.previewFrom);
        EXPECT_EQ(query["traininglv2"], each.previewFrom + 1);
        EXPECT_EQ(query["heroid2"], 7);
    }
}

TEST_F(HeroTraining, AMissingEndReadsZeroAndASingleCostShowsOnePlace) {
    // Attack has both ends, 4 and 9. Defence has only its low end, 2, and reads a plain 0, not
    // 2~0.
    train(Json::object(
        {{"Now",
          Json::object({{"Values", Json::array({Json::object({{"ID", "ABILITY_DC"}, {"Value", 4}}),
                                                Json::object({{"ID", "ABILITY_MAXDC"}, {"Value", 9}}),
                                                Json::object({{"ID", "ABILITY_AC"}, {"Value", 2}})})}})}}));
    EXPECT_EQ(text("Text_Cur_Job"), "4~9");
    EXPECT_EQ(text("Text_Cur_AC"), "0") << "no highest";
    EXPECT_EQ(text("Text_Label_Job"), "物理攻击：");
    EXPECT_FALSE(isShown("Panel_Cost2"));
    // The costs are a flat list of item and count in turn. A second item with count 0 is no cost,
    // while the same item with count 3 opens the second place.
    train(Json::object({{"NextItemInfoForSuperUpgrade", Json::array({7323, 5, 7603, 0})}}));
    EXPECT_FALSE(isShown("Panel_Cost2")) << "a second item of none";
    train(Json::object({{"NextItemInfoForSuperUpgrade", Json::array({7323, 5, 7603, 3})}}));
    EXPECT_TRUE(isShown("Panel_Cost2"));
}

TEST_F(HeroTraining, GodSkillValuesAreHundredthsOfPerCentsButThePlainOneAndAFourthIsNeverActive) {
    // Two abilities carry the same 1500, and one shows it as it stands while the other reads 15%;
    // 1250 reads 12.5%, so the fraction must not be lost.
    train(Json::object(
        {{"Now",
          Json::object({{"Values", Json::array({Json::object({{"ID", "ABILITY_HOLYDC"}, {"Value", 1500}}),
                                                Json::object({{"ID", "ABILITY_HOLYAC"}, {"Value", 1500}}),
                                                Json::object({{"ID", "ABILITY_INCREASEDAMAGE"},
                                                              {"Value", 1250}})})}})}}));
    push(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_BASE_CONFIG, R"({"UnlockSuperSkillTips": [
        {"skillidx": 1, "abilitylist": [{"abilityid": 50, "tips": "甲"}, {"abilityid": 51, "tips": "乙"}]},
        {"skillidx": 2, "abilitylist": [{"abilityid": 68, "tips": "丙"}]},
        {"skillidx": 3, "abilitylist": []},
        {"skillidx": 4, "abilitylist": [{"abilityid": 69, "tips": "丁"}]}]})");
    push(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_CHGINFO,
         R"({"skill1Lv": 1, "skill2Lv": 0, "skill3Lv": 1, "skill4Lv": 1})");
    EXPECT_TRUE(showsText("1500"));
    EXPECT_TRUE(showsText("15%"));
    EXPECT_TRUE(showsText("12.5%"));
    ListView& rows = find<ListView>("ListView_GodSkill");
    std::vector<bool> goes;
    for (int row = 0; row < rows.getItemCount(); ++row)
        goes.push_back(rows.getItem(row)->find("Button_Go").isVisible());
    // The button shows on skills not yet active. Skill 2 is at level 0; the fourth keeps its
    // button although its level is 1.
    EXPECT_EQ(goes, (std::vector<bool>{false, true, false, true}));
    // Items are counted from 0, so this is skill 2, whose single ability leaves the second line
    // without a use.
    EXPECT_FALSE(rows.getItem(1)->find("Panel_Line2").isVisible());
}

TEST_F(HeroTraining, AnAffordableBreakthroughFillsItsBarThenAsksThePreviewAndAShortOneGoesAtOnce) {
    answer("CM_HERO_REQ_TRAINING");
    answer("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY");
    train(Json::object({{"CurTrainingLevel", 9}, {"NextItemInfoForSuperUpgrade", Json::array({7323, 1})}}));
    tap("Button_Break");
    EXPECT_TRUE(isShown("LoadingBar_Upgrade"));
    // The bar is still filling after one second and done after two, and the request waits for its
    // end.
    wait(1);
    EXPECT_TRUE(sent("CM_HERO_REQ_TRAINING").empty());
    wait(1);
    EXPECT_EQ(sent("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY").size(), 1u);
    EXPECT_EQ(lastSent("CM_HERO_REQ_TRAINING")["OpCode"], toInt(HeroTrainOpCode::upgrade));

    forgetSent();
    // Asking for one more than the bag holds makes the cost just too high. The request then goes
    // out without the fill or the preview query.
    const int held = MainPlayerModel::getInstance().getBagItemTotalCnt(7323);
    train(Json::object(
        {{"CurTrainingLevel", 9}, {"NextItemInfoForSuperUpgrade", Json::array({7323, held + 1})}}));
    tap("Button_Break");
    EXPECT_EQ(sent("CM_HERO_REQ_TRAINING").size(), 1u);
    EXPECT_TRUE(sent("MODULE_ID_HERO_TRAINING_EX FUNC_QUERY").empty());

    forgetSent();
    train(Json::object({{"CurTrainingLevel", 19}, {"NextItemInfoForSuperUpgrade", Json::array({7323, 1})}}));
    tap("Button_Break");
    // Two seconds would have finished the fill, as above, so silence after that wait shows that
    // closing cancelled it.
    closeAll();
    wait(2);
    EXPECT_TRUE(sent("CM_HERO_REQ_TRAINING").empty()) << "closing during the fill sends nothing";
}

TEST_F(HeroTraining, AHeroOnBoardInTheChosenSlotIsTrainedByItsOwnId) {
    servers().session().raise("CM_HEROCARD_CHGSTATUS",
                              Json::object({{"HeroID", 1}, {"Status", 2}, {"ReadyIdx", 1}}));
    settle();
    EXPECT_TRUE(isShown("Node_HeroTrainInfo"));
    // Which button is shown depends on hero 1's own stage. Either one sends the same request, and
    // only the id matters here.
    tap(isShown("Button_AutoTrain") ? "Button_AutoTrain" : "Button_Break");
    EXPECT_EQ(lastSent("CM_HERO_REQ_TRAINING")["HeroID"], 1);
}

TEST_F(HeroTraining, ThePreviewShowsNewSlotsOnlyAndGainsAboveZero) {
    // Ability 50 goes from 20 to 30 and gains 10 as it stands. Ability 51 goes from 1000 to 1250,
    // shown as 12.5% with a gain of 2.5%. Ability 68 falls from 500 to 400 and shows no gain.
    const Json before =
        Json::array({Json::object({{"id", 51}, {"value", 1000}}), Json::object({{"id", 50}, {"value", 20}}),
                     Json::object({{"id", 68}, {"value", 500}})});
    const Json after =
        Json::array({Json::object({{"id", 51}, {"value", 1250}}), Json::object({{"id", 50}, {"value", 30}}),
                     Json::object({{"id", 68}, {"value", 400}})});
    const Json skills1 = Json::array({Json::object({{"idx", 1}, {"magicid", 101}})});
    // Slot 1 held a skill before, so its change from 101 to 102 is not new. Slot 2 is new and
    // takes the first panel. Slot 3 has magicid 0, which means no skill, and leaves the second
    // panel hidden.
    const Json skills2 = Json::array({Json::object({{"idx", 1}, {"magicid", 102}}),
                                      Json::object({{"idx", 2}, {"magicid", 103}}),
                                      Json::object({{"idx", 3}, {"magicid", 0}})});
    push(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY,
         Json::object({{"info1", state(4, 3, before, skills1)}, {"info2", state(7, 4, after, skills2)}}));
    EXPECT_EQ(text("Text_Value7"), "30");
    EXPECT_EQ(text("Text_Gain7"), "+10");
    EXPECT_EQ(text("Text_Value8"), "12.5%");
    EXPECT_EQ(text("Text_Gain8"), "+2.5%");
    EXPECT_FALSE(isShown("img_gain9")) << "a lower value gains nothing";
    EXPECT_TRUE(isShown("Panel_Skill1"));
    EXPECT_FALSE(isShown("Panel_Skill2")) << "slot 1 was filled before";
    // The preview must be closed here, as the two checks below rely on its button being gone.
    tap("btn_ok");

    push(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY,
         Json::object({{"info1", state(4, 3, before)}, {"info2", Json::object({{"HeroID", 7}})}}));
    EXPECT_FALSE(isShown("btn_ok")) << "no level after the breakthrough";
    // The page shows hero 4, so a complete answer about hero 6 must not open the preview.
    push(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY,
         Json::object({{"info1", state(6, 3, before)}, {"info2", state(9, 4, after)}}));
    EXPECT_FALSE(isShown("btn_ok")) << "another hero";
}

}  // namespace
