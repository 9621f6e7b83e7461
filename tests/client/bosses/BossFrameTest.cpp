/*
 * Drives the boss frame through canned server replies and reads back which tab it chose, its red
 * dots, its token counter and the requests it sent. SetUp installs the answers before a test opens
 * the frame, so the tab list, the change flags and the token settings are ready when the frame
 * asks for them. Tips that the game raises are gathered in a Json array, and the tests read the
 * last one. The frame is looked up through its single instance, so the tests also use a null
 * instance as the sign that it has closed.
 */
#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/GameServerInfo.h"
#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "base/Math.h"
#include "core/Listening.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL FUNC_BASE_CONFIG";
constexpr const char* kChanges = "MODULE_ID_BOSS_ACTIVITY_COMPOSE_PANEL FUNC_CHGINFO";
constexpr const char* kTokens = "MODULE_ID_UI FUN_UPDATE_FUMOLING_INFO";

/// Tabs of its own: on main tab 1 the two world pages with the human one a level too high, and on main tab
/// 2 the human page again under id 8 (no page there), closed until day 40.
class BossFrame : public InGame {
protected:
    // The base set-up must run first, because the level gates below are built from the main
    // player's own level. Writing them as level + 1 and level + 5 keeps those tabs closed whatever
    // level the player starts with.
    void SetUp() override {
        InGame::SetUp();
        // Day 30 lies between the start days used below: tabs that start on day 0 or 1 are open by
        // date, and the one that starts on day 40 is not.
        GameServerInfo::getInstance().openDays = 30;
        const int level = MainPlayerModel::getInstance().getLevel();
        const Json tabs = Json::array({
            Json::object({{"id", 4}, {"type", 1}, {"desp", "世界"}, {"startday", 0}, {"needlv", 0}}),
            Json::object({{"id", 5}, {"type", 1}, {"desp", "人形"}, {"startday", 0}, {"needlv", level + 1}}),
            Json::object({{"id", 7}, {"type", 2}, {"desp", "英雄"}, {"startday", 40}, {"needlv", level + 5}}),
            Json::object({{"id", 3}, {"type", 2}, {"desp", "乐园"}, {"startday", 1}, {"needlv", 1}}),
        });
        // A reply's "send" array holds the message key first and its body second.
        answer(kBase, Json::object({{"send", Json::array({kBase, Json::object({{"PanelList", tabs}})})}}));
        // The flag on tab 3 is what lights the red dot of main tab 2. The doubled braces are fmt's
        // escapes, and each pair comes out as one brace.
        answer(kChanges,
               Json::parse(fmt::format(R"({{"send": ["{}", [{{"id": 3, "flag": 1}}]]}})", kChanges)));
        // The lambda pushes into its own copy of the Json, and lastTip() reads the same tips
        // through tips_, so the two must share one array. It is mutable because the push changes
        // the captured copy.
        listener_->onLocal<LM_TipInfo>(
            LocalMsgID::LM_TIP_NORMAL,
            unowned([tips = tips_](const LM_TipInfo& tip) mutable { tips.push(tip.getText()); }));
        // Two seconds remain of the running period, a full period is 60 seconds and recovery stops
        // at 5 tokens. The countdown test depends on all three numbers.
        answer(
            kTokens,
            Json::parse(fmt::format(
                R"({{"send": ["{}", {{"FuMoLingRecoverTime": 2, "MaxFuMoLing": 5, "RecoverFuMoLingSec": 60}}]}})",
                kTokens)));
    }
    // Throwing makes a frame that did not open fail the test with a message, where a null
    // dereference would end the whole run.
    AllBossView& frame() const {
        AllBossView* open = AllBossView::getInstance();
        if (!open) throw std::runtime_error("no boss frame");
        return *open;
    }
    // The check for an empty list comes first, since size() - 1 has no valid index when no tip has
    // arrived.
    std::string lastTip() const { return tips_.empty() ? "" : tips_[tips_.size() - 1].asText(); }
    // The count travels as an attribute change of one object, so the message must carry the main
    // player's own ObjID.
    void pushTokens(int64_t count) {
        push("SM_INTVALUE_CHANGED", Json::object({{"ObjID", MainPlayerModel::getInstance().getObjID()},
                                                  {"Type", "INTVALUE_FUMOLING_POINT"},
                                                  {"Value", count}}));
    }

    Ref<Model> listener_ = make<Model>();
    Json tips_ = Json::array();
};

// The main tab follows from the type of the tab shown: 4 and 5 have type 1, while 7 and 3 have
// type 2.
TEST_F(BossFrame, AClosedTabGivesWayToTheNextOpenOneOfItsMainTab) {
    struct Case {
        int asked, shown, mainTab;
    };
    // 5 is too high for the level and moves on to nothing, so it stays; 7 is closed and gives way to 3.
    for (const Case c : {Case{4, 4, 1}, Case{5, 5, 1}, Case{7, 3, 2}}) {
        open(PanelID::BossActivityComposePanel, Json::object({{"frameID", c.asked}}));
        EXPECT_EQ(frame().curTabId(), c.shown) << c.asked;
        EXPECT_EQ(frame().curMainTabIdx(), c.mainTab) << c.asked;
        EXPECT_TRUE(isShown(fmt::format("list_tabs_{}", c.mainTab)));
        // Closing makes the next case choose its tab through a fresh opening.
        closeAll();
    }
}

TEST_F(BossFrame, AClosedSubTabHintsItsDayBeforeItsLevelAndLeavesThePage) {
    open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 4}}));
    ASSERT_TRUE(isShown("page_4/row_1"));
    tap("tab_5");
    // Tab 5 starts on day 0, so only its level gate refuses it and the tip names that level.
    EXPECT_EQ(lastTip(), fmt::format("{}级开启", MainPlayerModel::getInstance().getLevel() + 1));
    EXPECT_EQ(frame().curTabId(), 4);
    EXPECT_FALSE(find<TabButton>("tab_5").isSelected());
    EXPECT_TRUE(isShown("page_4/row_1"));

    tap("tab_main_2");
    EXPECT_EQ(frame().curTabId(), 3) << "the first entry is closed, so the open check moves on";
    // Tab 7 fails both gates, day 40 against 30 and five levels too many, so the tip shows which
    // is tested first.
    tap("tab_7");
    EXPECT_EQ(lastTip(), "开服第40天开启") << "the day is tested first";
    // The remembered tab is 4: the refused tap on tab 5 did not replace it.
    tap("tab_main_1");
    EXPECT_EQ(frame().curTabId(), 4) << "main tab 1 takes its remembered tab without a check";
}

TEST_F(BossFrame, RedDotsFollowTheFlagsAndTheBaseConfigurationIsAskedOnce) {
    open(PanelID::BossActivityComposePanel);
    EXPECT_TRUE(isShown("tab_main_2/img_hasNew_1"));
    EXPECT_FALSE(isShown("tab_main_1/img_hasNew_1"));
    closeAll();
    // Clearing the record makes the counts below cover the second opening alone.
    forgetSent();
    open(PanelID::BossActivityComposePanel);
    EXPECT_TRUE(sent(kBase).empty());
    EXPECT_EQ(sent(kChanges).size(), 1u);
    EXPECT_EQ(sent(kTokens).size(), 1u);
}

TEST_F(BossFrame, TheTokenCountdownHidesAtTheCapAndStartsAgainAfterZero) {
    // The count arrives before the frame exists, so the frame has to show a value already held and
    // not merely follow changes.
    pushTokens(3);
    open(PanelID::BossActivityComposePanel, Json::object({{"frameID", 4}}));
    EXPECT_EQ(text("lab_token"), "3/5");
    EXPECT_EQ(find<Label>("lab_token").getColor(), Color(TextColor::cl_green));
    EXPECT_EQ(text("lab_token_time"), "(00:00:02后回复)");
    // Two of the three seconds use up the running period, and the next one then begins at 60
    // seconds, shown as 00:01:00.
    wait(3);
    EXPECT_EQ(text("lab_token_time"), "(00:01:00后回复)") << "a new period, with no new count";
    EXPECT_EQ(text("lab_token"), "3/5");
    // At 5 of 5 nothing is left to recover. Dropping to 4 must bring the countdown back.
    pushTokens(5);
    EXPECT_FALSE(isShown("lab_token_time"));
    pushTokens(4);
    EXPECT_TRUE(isShown("lab_token_time"));

    tap("tab_main_2");
    EXPECT_FALSE(isShown("node_token")) << "the counter belongs to main tab 1";
}

TEST_F(BossFrame, ACloseRequestForTheFrameClosesIt) {
    open(PanelID::BossActivityComposePanel);
    // A close request names a panel by id, and one for a different panel has to leave this frame
    // standing.
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL,
               Json::object({{"panelID", toInt(PanelID::ArenaPanel)}}));
    EXPECT_NE(AllBossView::getInstance(), nullptr);
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL,
               Json::object({{"panelID", toInt(PanelID::BossActivityComposePanel)}}));
    EXPECT_EQ(AllBossView::getInstance(), nullptr);
}

TEST_F(BossFrame, UnderAForcedGuideEitherFrameSendsItsFirstRequestsAndCloses) {
    auto& guide = dynamic_cast<GuideView&>(*View_Guide::getInstance());
    // The step waits for a condition that never holds, so the guide stays in force through both
    // cases until closeGuide().
    guide.openGuide({.id = 2, .tag = "other", .steps = [] {
                         return std::vector<GuideStep>{{guideOp::wait([](ForcedGuide&) { return false; })}};
                     }});
    struct Case {
        PanelID panel;
        std::vector<std::string> tabs;
        std::string tokens;
    };
    // The boss frame asks for its tabs' changes instead when the model holds them already.
    for (const Case& c : {Case{PanelID::BossActivityComposePanel, {kBase, kChanges}, kTokens},
                          Case{PanelID::JumpAreaLimitActivityPanel,
                               {"MODULE_ID_JUMPAREA_BOSS_COMPOSE_PANEL FUNC_BASE_CONFIG"},
                               "MODULE_ID_UI FUN_UPDATE_JUMPAREA_FUMOLING_INFO"}}) {
        forgetSent();
        open(c.panel);
        // The sum runs over the keys a frame may use, so the boss frame passes with either its
        // base or its changes request, but not with both or neither.
        size_t asked = 0;
        for (const std::string& tabs : c.tabs) asked += sent(tabs).size();
        EXPECT_EQ(asked, 1u) << c.tabs[0];
        EXPECT_EQ(sent(c.tokens).size(), 1u) << c.tokens;
        EXPECT_EQ(AllBossView::getInstance(), nullptr);
        EXPECT_EQ(CrossFrameView::getInstance(), nullptr);
        EXPECT_FALSE(isShown("tab_main_1"));
    }
    guide.closeGuide();
}

}  // namespace
