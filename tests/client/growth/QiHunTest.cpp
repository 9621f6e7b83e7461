/*
 * Checks the soul window, where seven souls each have five artifacts to upgrade and a stage to
 * advance, and the ability lines it prints. A full configuration is pushed before the window
 * opens, and single part or soul updates then change it piece by piece. The fixture registers the
 * requests for upgrades, advances and quick help, so the tests read what was sent and push any
 * result themselves. Holdings are set on the server with own(), because costs are compared with
 * what the player has at that moment. The last test needs no game and calls the line builder
 * directly.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/growth/QiHun/PowerSoulAbilities.h"
#include "app/views/growth/QiHun/QiHunView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kAll = "MODULE_ID_POWER_SOUL FUNC_SEND_ALL_POWERSOUL_INFO";
constexpr const char* kPartUpgrade = "MODULE_ID_POWER_SOUL FUNC_UPGRADE_POWERSOUL_ARTIFACT";
constexpr const char* kAdvance = "MODULE_ID_POWER_SOUL FUNC_UPGRADE_POWERSOUL_BASE";
constexpr const char* kPartUpdate = "MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_ARTIFACT";
constexpr const char* kSoulUpdate = "MODULE_ID_POWER_SOUL FUNC_UPDATE_POWERSOUL_BASE";
constexpr const char* kQuickHelp = "MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID";
// The two kinds of gold count together towards a cost, and a shortage of gold asks the quick help
// for kBoundGold. The two stones match the costs written into part() and soul().
constexpr int kGold = 140, kBoundGold = 141, kPartStone = 9300, kAdvanceStone = 9305;

// At the last level NextLv stops at maxLevel and equals CurLv: part(1, 1, 50, 50) has 50 for both.
// The costs, 1000 gold and 2 stones, are what the shortage tests count on.
Json part(int soul, int artifact, int level, int maxLevel = 50) {
    return Json::object({{"PowerSoulID", soul},
                         {"ArtifactID", artifact},
                         {"ArtifactName", fmt::format("部件{}-{}", soul, artifact)},
                         {"QualityLv", 1},
                         {"CurLv", level},
                         {"NextLv", std::min(level + 1, maxLevel)},
                         {"CurLvAbility", Json::parse(R"([{"id": 1, "value": 60}])")},
                         {"NextLvAbility", Json::parse(R"([{"id": 1, "value": 120}])")},
                         {"NeedGoldNum", 1000},
                         {"NeedItemID", kPartStone},
                         {"NeedItemNum", 2}});
}

// `needed` is the level that the soul's artifacts must reach before it can advance. The empty
// current abilities are on purpose, since the window then has to take its names from the next
// stage. As in part(), a soul at maxStage has NextLv equal to CurLv.
Json soul(int id, int stage, int needed, int maxStage = 10) {
    return Json::object(
        {{"PowerSoulID", id},
         {"CurLv", stage},
         {"NextLv", std::min(stage + 1, maxStage)},
         {"NeedAllArtifactLevel", needed},
         {"CurLvAbility", Json::array()},
         {"NextLvAbility", Json::parse(R"([{"id": 9, "value": 30}, {"id": 10, "value": 60}])")},
         {"NextLvMaxHPPercent", 150},
         {"NeedGoldNum", 5000},
         {"NeedItemID", kAdvanceStone},
         {"NeedItemNum", 3}});
}

/// Seven souls of stage 2 asking level 5, their artifacts at `levels`; the server answers nothing itself.
Json configuration(std::array<int, 5> levels = {5, 5, 5, 5, 5}) {
    Json config = Json::object({{"PowerSoulBase", Json::array()}, {"PowerSoulArtifact", Json::array()}});
    // Ids start at 1 while `levels` starts at 0, hence the artifact - 1 below. Every soul gets the
    // same five levels, so a test that needs one soul to differ must change that entry afterwards.
    for (int id = 1; id <= QiHunView::kSouls; ++id) {
        config["PowerSoulBase"].push(soul(id, 2, 5));
        for (int artifact = 1; artifact <= QiHunView::kParts; ++artifact)
            config["PowerSoulArtifact"].push(part(id, artifact, levels[artifact - 1]));
    }
    return config;
}

class WeaponSoulWindow : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kAll, kPartUpgrade, kAdvance, kQuickHelp}) answer(request);
        // Enough for many upgrades and advances, so a test lowers only the holding it is about.
        // Bound gold starts at 0 to keep the sum of both kinds equal to kGold's count.
        own(kGold, 1000000);
        own(kBoundGold, 0);
        own(kPartStone, 100);
        own(kAdvanceStone, 10);
    }
    // Sets a holding to exactly `count`, whatever it was before. The server first takes away all
    // it counts of the item, the format string yielding "${count(140)}" for item 140, and then
    // gives the new amount; for 0 the second step is left out.
    void own(int item, int64_t count) {
        server(
            Json::parse(fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", item)));
        if (count > 0) give(item, count);
    }
    void openWith(const Json& config) {
        push(kAll, config);
        open(PanelID::PowerSoulPanel);
    }
    // Lists the asked items in the order sent, so one comparison checks items, order and number of
    // requests.
    Json askedHelp() {
        Json items = Json::array();
        for (const Json& request : sent(kQuickHelp)) items.push(request["itemid"]);
        return items;
    }
};

TEST_F(WeaponSoulWindow, AHoldSendsAtOnceAndEveryHalfSecondUntilTheLastLevelOrTheRelease) {
    openWith(configuration());
    press("part_1/btn_upgrade");
    EXPECT_EQ(sent(kPartUpgrade).size(), 1u);
    EXPECT_EQ(sent(kPartUpgrade)[0], Json::parse(R"({"PowerSoulID": 1, "ArtifactID": 1})"));
    // One request went out at the press and two more follow at 0.5 and 1.0 seconds, three in all.
    // No reply is needed between them.
    wait(1.0);
    EXPECT_EQ(sent(kPartUpgrade).size(), 3u);

    // The part reaches its last level: the row's button is disabled and the hold ends, though the finger
    // stays.
    push(kPartUpdate, part(1, 1, 50, 50));
    EXPECT_EQ(text("part_1/lab_level"), "   Lv 50 (MAX)");
    EXPECT_FALSE(find<Button>("part_1/btn_upgrade").isEnabled());
    EXPECT_EQ(find<Label>("part_1/lab_cur1").getTextColor(), GameColorDefine::QiHunAttr);
    EXPECT_FALSE(isShown("part_1/img_redDot"));
    wait(2);
    release();
    EXPECT_EQ(sent(kPartUpgrade).size(), 3u);

    // A shortage within a hold waits, silently, for the finger to lift.
    forgetSent();
    press("part_2/btn_upgrade");
    // The press itself could pay, so one request is sent. With 1 stone left of the 2 needed, the
    // ticks after it must neither send nor open the quick help.
    own(kPartStone, 1);
    wait(1.0);
    release();
    EXPECT_EQ(sent(kPartUpgrade).size(), 1u);
    EXPECT_TRUE(sent(kQuickHelp).empty());
}

TEST_F(WeaponSoulWindow, AShortageAtThePressAsksTheQuickHelpOnce) {
    openWith(configuration());
    own(kPartStone, 1);
    // A hold of 1.2 seconds spans two further ticks, so asking on every tick would show up as more
    // than one entry in askedHelp().
    hold("part_1/btn_upgrade", 1.2);
    own(kPartStone, 2);
    // Stones now suffice and gold is 1 short of 1000, which moves the shortage to the gold. With
    // one bound gold added, 999 + 1 pays, and a hold of 0.2 seconds ends before the first tick,
    // leaving a single upgrade.
    own(kGold, 999);
    hold("part_1/btn_upgrade", 1.2);
    own(kBoundGold, 1);  // gold of both kinds pays
    hold("part_1/btn_upgrade", 0.2);
    EXPECT_EQ(askedHelp(), Json::array({kPartStone, kBoundGold}));
    EXPECT_EQ(sent(kPartUpgrade).size(), 1u);
}

TEST_F(WeaponSoulWindow, TheAdvanceReadsTheHoldingsAtTheClick) {
    own(kAdvanceStone, 0);
    openWith(configuration());
    ASSERT_TRUE(isShown("btn_jinjie"));
    tap("btn_jinjie");
    // The holdings change between clicks without any new soul record. Each click must therefore
    // count again: no stones first, then 4999 of 5000 gold, and only the third can pay.
    own(kAdvanceStone, 3);  // as the quick help would bring it
    own(kGold, 4999);
    tap("btn_jinjie");
    own(kGold, 5000);
    tap("btn_jinjie");
    EXPECT_EQ(askedHelp(), Json::array({kAdvanceStone, kBoundGold}));
    ASSERT_EQ(sent(kAdvance).size(), 1u);
    EXPECT_EQ(sent(kAdvance)[0], Json::parse(R"({"PowerSoulID": 1})"));

    // A RetCode of 0 is a failed advance and must not open the success panel, even though the
    // reply carries levels.
    push(kAdvance, R"({"RetCode": 0, "CurLv": 3, "NextLv": 4})");
    EXPECT_FALSE(isShown("panel_success"));
    // The popup prints the rate 250 as it stands, while the health bonus of 150 is still shown in
    // hundredths, as 1.5%.
    push(kAdvance, R"({"RetCode": 1, "CurLv": 3, "NextLv": 4, "CurLvAbility": [{"id": 39, "value": 250}],
                       "NextLvAbility": [{"id": 9, "value": 10}, {"id": 10, "value": 20}], "NextLvMaxHPPercent": 150})");
    EXPECT_EQ(text("panel_success/lab_title1"), "3阶剑魂");
    EXPECT_EQ(text("panel_success/lab_name1") + text("panel_success/lab_value1"), "暴击几率 : 250");
    EXPECT_EQ(text("panel_success/lab_name3") + text("panel_success/lab_value3"), "物理防御:10~20");
    EXPECT_EQ(text("panel_success/lab_name4") + text("panel_success/lab_value4"), "生命加成 : 1.5%");
}

TEST_F(WeaponSoulWindow, TheBottomPanelFollowsTheArtifactsAndTheSoulsStage) {
    // The first artifact of every soul is at 4, one short of the 5 that the hint asks of all
    // souls, so the hint takes the place of the advance panel.
    openWith(configuration({4, 5, 5, 5, 5}));
    EXPECT_TRUE(isShown("panel_hint"));
    EXPECT_EQ(text("panel_hint/lab_hint"), "全部剑魂升级到5级可进阶！");
    // The one-line hint is a strip, and the part rows take the room the advance panel leaves them.
    const auto gapAboveBottomPanel = [this](const char* panel) {
        return find("part_5").getWorldBox().bottom() - find(panel).getWorldBox().top();
    };
    const Rect hint = find("panel_hint").getWorldBox();
    EXPECT_LE(hint.size.height, 3 * find("panel_hint/lab_hint").getWorldBox().size.height);
    EXPECT_LE(gapAboveBottomPanel("panel_hint"), 16);

    Json config = configuration();
    // Index 0 is soul 1, the chosen one. All artifacts are at 5, which is enough for the advance
    // panel to show, but this soul asks for 10, so its button stays disabled.
    config["PowerSoulBase"].setAt(0, soul(1, 2, 10));
    push(kAll, config);
    EXPECT_TRUE(isShown("panel_advance"));
    EXPECT_LE(gapAboveBottomPanel("panel_advance"), 16);
    EXPECT_GE(find("part_5").getWorldBox().bottom(), find("panel_advance").getWorldBox().top());
    EXPECT_FALSE(find<Button>("btn_jinjie").isEnabled());
    EXPECT_EQ(text("panel_advance/lab_tip"), "当前部件均10级可进阶");
    EXPECT_EQ(text("panel_advance/lab_cur1"), "物理防御 : 0") << "an empty list names the next one's at 0";
    EXPECT_EQ(text("panel_advance/lab_cur2"), "生命加成 : 0%");
    EXPECT_EQ(text("panel_advance/lab_next2"), "生命加成 : 1.5%");

    // Stage 10 of 10 leaves nothing to advance to, so the button and the tip give way to the mark
    // for the maximum.
    push(kSoulUpdate, soul(1, 10, 10, 10));
    EXPECT_FALSE(isShown("btn_jinjie"));
    EXPECT_FALSE(isShown("panel_advance/lab_tip"));
    EXPECT_TRUE(isShown("img_max"));
    EXPECT_EQ(text("soul_1/lab_stage"), "10 阶");
    // The lowest stage of all souls counts: soul 1 is at 10, but the other six are still at 2.
    EXPECT_EQ(QiHunView::getQiHunMinLevel(), 2);
}

TEST_F(WeaponSoulWindow, EveryUpdateIsKeptAndAFullReplyDrawsTheChosenSoul) {
    openWith(configuration());
    tap("soul_3");
    push(kAll, configuration({7, 7, 7, 7, 7}));
    EXPECT_EQ(text("part_1/lab_name"), "部件3-1");
    EXPECT_EQ(text("part_1/lab_level"), "   Lv 7") << "the chosen soul, redrawn";
    // Soul 3 is on show, so this change to soul 2 must be stored without touching the rows and
    // appear only when soul 2 is chosen.
    push(kPartUpdate, part(2, 4, 9));
    EXPECT_EQ(text("part_4/lab_level"), "   Lv 7") << "another soul's update leaves the rows";
    tap("soul_2");
    EXPECT_EQ(text("part_4/lab_level"), "   Lv 9");

    // Without part stones no artifact upgrade can light the dot, so from here on it depends on the
    // advance alone. The soul record is pushed again after each change to have the dot worked out
    // anew.
    own(kPartStone, 0);
    own(kAdvanceStone, 0);
    push(kSoulUpdate, soul(3, 4, 5));
    EXPECT_FALSE(isShown("soul_3/img_redDot")) << "neither part nor advance affordable";
    EXPECT_EQ(text("soul_3/lab_stage"), "4 阶");
    own(kAdvanceStone, 10);
    push(kSoulUpdate, soul(3, 4, 5));
    EXPECT_TRUE(isShown("soul_3/img_redDot")) << "the advance is ready";
    // The artifacts are at 7 since the second configuration: enough for the 5 asked before, too
    // low for 8, whatever the stones.
    push(kSoulUpdate, soul(3, 4, 8));
    EXPECT_FALSE(isShown("soul_3/img_redDot")) << "an artifact is below the level asked";
}

TEST_F(WeaponSoulWindow, AGradeOrPieceThatTheThemeLacksShowsNoPicture) {
    openWith(configuration());
    Json graded = part(1, 1, 5);
    graded.set("QualityLv", 1000);
    push(kPartUpdate, graded);
    // Artifact ids start at 1, so 0 fits none of the rows, and row 2 keeps the quality picture of
    // its own artifact.
    Json unknown = part(1, 2, 5);
    unknown.set("ArtifactID", 0);
    push(kPartUpdate, unknown);
    tap("soul_1");
    EXPECT_FALSE(isShown("part_1/img_quality"));
    EXPECT_TRUE(isShown("part_1/img_icon"));
    EXPECT_TRUE(isShown("part_2/img_quality"));
}

TEST(PowerSoulLines, CareerRangesAndPercentsByStyle) {
    using PowerSoulAbilities::Style;
    // Wraps a list as a record's current abilities and joins the printed lines with " | ", so that
    // one string shows their text, number and order. An empty result means that nothing is drawn
    // for that career.
    const auto texts = [](const char* list, Job job, Style style) {
        Json record = Json::object({{"CurLvAbility", Json::parse(list)}});
        std::string joined;
        for (const AbilityLine& line :
             PowerSoulAbilities::lines(PowerSoulAbilities::current(record), job, style))
            joined += (joined.empty() ? "" : " | ") + line.text();
        return joined;
    };
    constexpr const char* kSc = R"([{"id": 7, "value": 10}, {"id": 8, "value": 20}])";
    EXPECT_EQ(texts(kSc, Job::JOB_TAOIST, Style::Window), "道术攻击 : 10~20");
    EXPECT_EQ(texts(kSc, Job::JOB_WARRIOR, Style::Window), "");
    // The lower end of a range without its upper end gives no line at all.
    EXPECT_EQ(texts(R"([{"id": 7, "value": 10}])", Job::JOB_TAOIST, Style::Window), "");
    EXPECT_EQ(texts(kSc, Job::JOB_TAOIST, Style::Popup), "道术攻击:10~20");
    constexpr const char* kCrit = R"([{"id": 39, "value": 250}, {"id": 1, "value": 5}])";
    // The order is the builder's own: ability 1 comes before 39 although the list has them the
    // other way round. Window style turns 250 into 2.5%, while the popup leaves the number.
    EXPECT_EQ(texts(kCrit, Job::JOB_WIZARD, Style::Window), "生命上限 : 5 | 暴击几率 : 2.5%");
    EXPECT_EQ(texts(kCrit, Job::JOB_WIZARD, Style::Popup), "生命上限 : 5 | 暴击几率 : 250");

    // The two bonuses are fields of the record and not entries of an ability list, and a record
    // without that list must still give lines. Both are in hundredths of a percent, and health
    // comes first whatever the order of the fields.
    Json soulRecord = Json::object({{"CurLvDMSCPercent", 300}, {"CurLvMaxHPPercent", 150}});
    std::string bonuses;
    for (const AbilityLine& line :
         PowerSoulAbilities::lines(PowerSoulAbilities::current(soulRecord), Job::JOB_WIZARD, Style::Window))
        bonuses += line.text() + ";";
    EXPECT_EQ(bonuses, "生命加成 : 1.5%;魔法加成 : 3%;");
}

}  // namespace
