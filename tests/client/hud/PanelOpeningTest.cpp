/*
 * Asks for panels by local message, direct call, server tip and tapped button, and checks what
 * reaches the panel's opener. Where a test calls watchOpener, a recorder stands in for the opener,
 * so the request is noted and the panel stays shut. The fixture's own view on the HUD notes every
 * GOTO_MAINSCENE notice, which is how the tests see that other views were told to close.
 */
#include "app/ClientPanel.h"
#include "app/ShellState.h"
#include "app/views/stage/Panels.h"
#include "core/Requests.h"
#include "tests/client/hud/HudTest.h"

namespace {

class PanelOpeningTest : public HudTest {
protected:
    PanelOpeningTest() {
        // The lambda's copy of the Json shares the array with closes_. That member must stay
        // declared above screen_, so that both exist when this body runs.
        screen_->onNotify(NotifyTag::GOTO_MAINSCENE, unowned([closes = closes_] { Json(closes).push(1); }));
    }

    // Puts the panel's number in front of the caller's list: {2, 0} goes out as {panel, 2, 0}.
    void tip(PanelID panel, std::vector<int64_t> params, const std::string& text = {}) {
        params.insert(params.begin(), static_cast<int64_t>(panel));
        const auto message = make<SM_MobileClientTip>();
        message->setTipType(TipsType::openPanel);
        message->setParams(params);
        message->setStrParam(text);
        push(NetMsgID::SM_MOBILE_CLIENT_TIP, message);
    }

    Json closes_ = Json::array();
    Ref<View> screen_ = MainUIView::getInstance()->add<View>();
};

// A panelID given as the string "3" and a number with no opener both stop before other views are
// closed.
TEST_F(PanelOpeningTest, ARequestNeedsANumberAndAnOpener) {
    const Json calls = watchOpener(PanelID::ArenaPanel);
    postKivMsg(LocalMsgID::LM_KIV_ACTION_OPEN_PANEL, Json::object({{"panelID", "3"}}));
    openPanel(PanelID{9999}, 1, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(closes_.empty());

    openPanel(PanelID::ArenaPanel, 2, true);
    // Fields left at zero or false do not appear in the dump, so a plain request reads as {"f":2}.
    EXPECT_EQ(calls.dump(), R"([{"f":2}])");
    EXPECT_EQ(closes_.size(), 1);
}

TEST_F(PanelOpeningTest, ATipClosesOthersOnlyWithAFlagOfZero) {
    const Json calls = watchOpener(PanelID::ArenaPanel);
    tip(PanelID::ArenaPanel, {});
    // After the panel come the frame, the close flag and the extra number; an absent flag counts
    // as "leave the others open".
    tip(PanelID::ArenaPanel, {2, 1, 7});
    EXPECT_TRUE(closes_.empty());
    tip(PanelID::ArenaPanel, {2, 0});
    EXPECT_EQ(closes_.size(), 1);
    EXPECT_EQ(calls.dump(), R"([{},{"f":2,"e":7},{"f":2}])");

    const Json settings = watchOpener(ClientPanel::Setting);
    tip(ClientPanel::Setting, {});
    EXPECT_TRUE(settings.empty());
}

TEST_F(PanelOpeningTest, OthersCloseBeforeTheConfirmationWhichDropsTheGuideMode) {
    const Json calls = watchOpener(PanelID::ArenaPanel);
    // This list reads frame, extra number, guide mode, unlike a tip's, whose second number is the
    // close flag.
    PanelOpening::doAction_gotoView(PanelID::ArenaPanel, {2, 7, 1}, {true, "前往竞技场？"});
    EXPECT_EQ(closes_.size(), 1);
    EXPECT_TRUE(calls.empty());
    wait(0.5);
    tapText("确  定");
    EXPECT_EQ(calls.dump(), R"([{"f":2,"e":7}])");
}

TEST_F(PanelOpeningTest, DialogsWithoutAnOpenerShowTheTipsText) {
    for (const PanelID dialog : {PanelID::RichTextDialog, PanelID::LessYuanbaoDialog}) {
        // The dialog's number makes the words differ, so the second pass cannot succeed on the
        // first dialog's text.
        const std::string words = "提示" + std::to_string(static_cast<int>(dialog));
        tip(dialog, {}, words);
        EXPECT_TRUE(showsText(words));
    }
}

TEST_F(PanelOpeningTest, TheCharactersScreensAreWithinReachAndTracedInAReviewBuild) {
    ShellState::getInstance().g_isForRevision = true;
    tap("btn_op_switch");
    const std::tuple<const char*, PanelID, const char*> kButtons[] = {
        {"Button_Role", PanelID::MainPlayerInfoPanel, "打开角色"},
        {"Button_Package", PanelID::MainPlayerBagPanel, "打开背包"},
        {"Button_Martial", PanelID::MainPlayerSkillPanel, "打开技能"},
        {"Button_Setting", ClientPanel::Setting, "打开设置"},
    };
    for (const auto& [button, panel, action] : kButtons) {
        const Json calls = watchOpener(panel);
        // Without this the second button would find two traces, its own and the first button's.
        forgetSent();
        tap(button);
        EXPECT_EQ(calls.size(), 1) << button;
        ASSERT_EQ(sent("MODULE_ID_UI ACTION_TRACE").size(), 1u) << button;
        EXPECT_EQ(lastSent("MODULE_ID_UI ACTION_TRACE")["action"], action);
    }
}

}  // namespace
