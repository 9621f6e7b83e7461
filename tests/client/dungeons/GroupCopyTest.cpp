/*
 * Checks the group copy list: which tabs can be chosen, what art each shows, when the go button
 * works, and how the list gets on with teams, guides and a second list. SetUp scripts the server's
 * answers for the copy records and their states, so a test that needs other copies replaces both
 * before it opens the list. The go button depends on the active copy's state and on the copy the
 * player's team is bound to, which is why two tests lead a team first.
 */
#include "app/views/dungeons/mojie/View_groupCopy.h"
#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kRecords = "MODULE_ID_GROUPCOPY FUNC_CONFIGINFO";
constexpr const char* kStates = "MODULE_ID_GROUPCOPY FUNC_CHG_INFO";

/// Three copies of their own: the second opens on day 99, the third at level 999; each can be entered.
class GroupCopyList : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Tabs are numbered by place in this array: tab_1 is copy 11 and tab_4 is copy 14, whose
        // icon of 2.5 serves the art test. The tips line and the cost are read from copy 11's
        // MinNum, MaxNum and NeedItemNum.
        answer(kRecords, Json::parse(R"({"send": ["MODULE_ID_GROUPCOPY FUNC_CONFIGINFO", [
            {"copyid": 11, "ico": 1, "name": "甲窟", "startday": 1, "needlv": 1, "MinNum": 2, "MaxNum": 4,
             "NeedItemID": 718, "NeedItemNum": 2, "dropitems": [], "desc": "甲"},
            {"copyid": 12, "ico": 2, "name": "乙府", "startday": 99, "needlv": 1},
            {"copyid": 13, "ico": 3, "name": "丙坛", "startday": 1, "needlv": 999},
            {"copyid": 14, "ico": 2.5, "name": "丁洞", "startday": 1, "needlv": 1}]]})"));
        answer(kStates, Json::parse(R"({"send": ["MODULE_ID_GROUPCOPY FUNC_CHG_INFO",
            [{"id": 11, "status": 1}, {"id": 13, "status": 1}, {"id": 14, "status": 1}]]})"));
    }
    void openList() {
        open(PanelID::GroupCopyPanel);
        settle();
    }
    View_groupCopy& list() const { return find<View_groupCopy>("View_groupCopy"); }
    bool goEnabled() const { return find<Button>("btn_goto").isEnabled(); }
};

TEST_F(GroupCopyList, GatedTabsAnswerWithTheirHintAndLeaveTheActiveOne) {
    openList();
    ASSERT_EQ(list().getActiveTab(), 1);
    EXPECT_EQ(text("lab_CopyTips"), "副本只能组队方式进入，队伍最少2人，最多4人!");
    EXPECT_EQ(text("txtCostNum"), "X 2");
    tap("tab_2");
    wait(1.5);
    EXPECT_TRUE(showsText("开服第99天开启"));
    tap("tab_3");
    wait(1.5);
    EXPECT_TRUE(showsText("999级开启"));
    EXPECT_EQ(list().getActiveTab(), 1);
    // The highlight is checked besides getActiveTab, since a refused tap must move neither.
    EXPECT_TRUE(isShown("tab_1/img_sel"));
    EXPECT_FALSE(isShown("tab_2/img_sel"));
}

TEST_F(GroupCopyList, OnlyAWholeIconNamesTheArt) {
    openList();
    EXPECT_TRUE(isShown("img_info_bg"));
    // Icon 1 becomes the ending bg_1. A number that is not whole still lets its tab be chosen and
    // only hides the picture.
    EXPECT_EQ(find<Sprite>("img_info_bg").getPictureName(), "image/textures/ui_crevice/ui_crevice_bg_1.png");
    tap("tab_4");
    ASSERT_EQ(list().getActiveTab(), 4);
    EXPECT_FALSE(isShown("img_info_bg")) << "2.5 names no file";
}

TEST_F(GroupCopyList, TheGoButtonFollowsTheTeamsCopyAndSendsTheActiveOne) {
    openList();
    ASSERT_TRUE(goEnabled()) << "in no team";
    tap("btn_goto");
    EXPECT_EQ(sent("MODULE_ID_GROUPCOPY FUNC_ENTER_ROOM").back()["copyid"], 11);
    tap("tab_4");
    EXPECT_TRUE(goEnabled());
    // The new states reach a list that is already open with copy 14 active, so the button must
    // follow without another tap.
    push(kStates, R"([{"id": 11, "status": 1}, {"id": 14, "status": 2}])");
    settle();
    EXPECT_FALSE(goEnabled()) << "a copy that is not open";
}

TEST_F(GroupCopyList, ATeamBoundToAnotherCopyCannotGoHere) {
    // Lead a room of the sandbox's first copy before the list is asked for.
    open(PanelID::GroupCopyTeamPanel, Json::object({{"frameID", 1}}));
    wait(0.5);
    tap("btn_group/btn_mid");
    wait(1);
    // The team is bound to copy 1, which is none of the copies 11 to 14, so the list holds no tab
    // it could go from.
    ASSERT_EQ(Model_SNS_Team::getInstance().groupInfo()->copyID, 1);
    closeAll();
    openList();
    EXPECT_FALSE(goEnabled());
}

TEST_F(GroupCopyList, TheCaptainsDotShowsOnTheBoundCopyOnly) {
    // These answers replace those of SetUp, so that copy 1, the one the team gets bound to, is in
    // the list as tab_1 with copy 2 beside it.
    answer(kRecords, Json::parse(R"({"send": ["MODULE_ID_GROUPCOPY FUNC_CONFIGINFO", [
        {"copyid": 1, "ico": 1, "name": "甲窟", "startday": 1, "needlv": 1},
        {"copyid": 2, "ico": 2, "name": "乙府", "startday": 1, "needlv": 1}]]})"));
    answer(kStates, Json::parse(R"({"send": ["MODULE_ID_GROUPCOPY FUNC_CHG_INFO",
        [{"id": 1, "status": 1}, {"id": 2, "status": 1}]]})"));
    open(PanelID::GroupCopyTeamPanel, Json::object({{"frameID", 1}}));
    wait(0.5);
    tap("btn_group/btn_mid");
    wait(3);
    closeAll();
    openList();
    EXPECT_TRUE(goEnabled());
    EXPECT_TRUE(isShown("btn_goto/img_hasNew_1"));
    tap("tab_2");
    EXPECT_FALSE(isShown("btn_goto/img_hasNew_1"));
    EXPECT_FALSE(goEnabled());
    EXPECT_FALSE(View_groupCopy::hasNew()) << "the list's own button never lights";
}

TEST_F(GroupCopyList, AnOlderListClosingLeavesTheNewerOneInPlace) {
    // The references keep both views alive after they close, so the pointers can still be
    // compared. A closing view may clear the shared instance only when it is the one registered;
    // otherwise the older one would take the newer one's place away.
    const Ref<View_groupCopy> older = View_groupCopy::create();
    UIRootView::addGeneralView(older);
    const Ref<View_groupCopy> newer = View_groupCopy::create();
    UIRootView::addGeneralView(newer);
    settle();
    ASSERT_EQ(View_groupCopy::instance(), newer.get());
    older->close();
    EXPECT_EQ(View_groupCopy::instance(), newer.get());
    newer->close();
    EXPECT_EQ(View_groupCopy::instance(), nullptr);
}

TEST_F(GroupCopyList, ItStaysOpenUnderItsOwnForcedGuideOnly) {
    // Casting to a reference throws when the registered guide is of another type, which ends the
    // test at once.
    auto& guide = dynamic_cast<GuideView&>(*View_Guide::getInstance());
    // A step whose condition is never met keeps the guide running for as long as the test needs
    // it.
    const auto waitForever = [] {
        return std::vector<GuideStep>{{guideOp::wait([](ForcedGuide&) { return false; })}};
    };
    guide.openGuide({.id = 27, .tag = "groupCopy", .steps = waitForever});
    openList();
    EXPECT_TRUE(isShown("View_groupCopy"));
    closeAll();
    guide.closeGuide();
    // Only the tag decides: the list stays open under "groupCopy" and not under "other". The first
    // guide is closed beforehand so that this one is the only guide in force.
    guide.openGuide({.id = 2, .tag = "other", .steps = waitForever});
    openList();
    EXPECT_FALSE(isShown("View_groupCopy"));
    guide.closeGuide();
}

}  // namespace
