/*
 * Drives the running HUD with server pushes, taps and timed waits, then reads node visibility,
 * text, position and opacity to check its panels. The fixture's helpers wrap the value and buff
 * messages, so a test names only an object, a type or buff ID, and a number. Most checks depend on
 * order: a message or tap sets the state, a wait lets an animation or countdown run, and only then
 * is the node read. The joystick's direction test stands apart, as it calls a static function and
 * needs no fixture.
 */
#include "app/views/hud/panels/HRockerView.h"
#include "core/MainPlayerModel.h"
#include "core/platform/StandInShell.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/messages/Player.h"
#include "tests/client/hud/HudTest.h"

namespace {

class HudPanels : public HudTest {
protected:
    static int64_t me() { return MainPlayerModel::getInstance().getObjID(); }

    // The object ID is left to the caller so that a test can also send a value that belongs to
    // somebody else, such as me() + 1.
    void pushValue(int64_t objID, IntValueType type, int64_t value) {
        push("SM_INTVALUE_CHANGED", Json::object({{"ObjID", objID}, {"Type", type}, {"Value", value}}));
    }

    // Always addressed to the player's own object. A test that leaves out seconds sends a Duration
    // of 0; only the tooltip test needs a real countdown.
    void pushBuff(int buffID, int value, int seconds = 0) {
        push("SM_UPDATE_BUF",
             Json::object(
                 {{"ObjID", me()}, {"BuffID", buffID}, {"ValueParam", value}, {"Duration", seconds}}));
    }

    void endBuff(int buffID) { push("SM_DEL_BUF", Json::object({{"ObjID", me()}, {"BuffID", buffID}})); }
    // A buff's icon is tagged with its buff ID. The tests read a null result as "this buff has no
    // icon", so check it before dereferencing where an icon may be missing.
    static Node* buff(int buffID) { return part("panel_show").getChildByTag(buffID); }
};

TEST(Joystick, BordersBelongToTheDiagonals) {
    using enum tagDirection;
    // Offsets have y pointing up. A straight direction needs one axis to be more than twice the
    // other: (10, 21) is up since 21 > 20, while (10, 20) sits on the border and counts as
    // right-up. Likewise (21, -10) is right but (20, -10) is right-down. A zero offset means stay.
    const std::pair<Vec2, tagDirection> cases[] = {
        {{0, 0}, rocker_stay},          {{0, 5}, rocker_up},       {{10, 21}, rocker_up},
        {{10, 20}, rocker_right_up},    {{21, -10}, rocker_right}, {{20, -10}, rocker_right_down},
        {{-10, -20}, rocker_left_down}, {{1, -9}, rocker_down},    {{-30, 0}, rocker_left},
        {{-7, 7}, rocker_left_up}};
    for (const auto& [offset, direction] : cases) {
        EXPECT_EQ(HRockerView::directionOf(offset), direction) << offset.x << "," << offset.y;
    }
}

TEST_F(HudPanels, TheJoystickFoldsTheMenuAndReturnsToItsRest) {
    tap("btn_op_switch");
    // Taken before the drag, so that the last check compares the knob with where it really started
    // rather than with a fixed coordinate.
    const Vec2 rest = part("rocker_2").getWorldBox().center();
    dragFrom({60, 60}, {300, 0});
    wait(0.2);
    EXPECT_FALSE(isShown("panel_mainMenu"));
    EXPECT_EQ(part("rocker_2").getWorldBox().center(), rest);
}

// The chat strip's icons of the running activities and the server's events reach under the menu, whether they
// open before it shows or while it does: they fold as they come.
TEST_F(HudPanels, WhatOfTheHudTheMainMenuStandsOverFoldsWhileItShows) {
    // What takes touches, but not a catcher over a whole panel.
    const auto tappedBelow = [](const Node& root, const Node* skipped) {
        // The limit is on area, 14400, not on side length: a 200 by 60 button (12000) is kept, a
        // 200 by 100 panel (20000) is left out.
        constexpr float kLargest = 120 * 120;
        std::vector<Ref<Node>> tapped;
        for (const Ref<Node>& node : Driver::shownBelow(root)) {
            const Size size = node->getContentSize();
            if (node->isTouchEnabled() && size.width * size.height < kLargest &&
                (!skipped || !node->isDescendantOf(*skipped)))
                tapped.push_back(node);
        }
        return tapped;
    };
    // Each round restarts the client, so icons opened in the first order can't carry over into the
    // second.
    for (const bool menuFirst : {false, true}) {
        restart({});
        const Node& menu = part("panel_mainMenuContainer");
        if (menuFirst) tap("btn_op_switch");
        push("MODULE_ID_COMBINE_SERVER_ACTIVITY FUNC_ID_SHOW_ENTERY", R"({"showflag": 1})");
        push("MODULE_ID_COMBINE_UI_PANEL FUNC_ID_SEND_COMBINE_UI_PANEL1", R"([{"CanShow": true}])");
        push("MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT", R"({"leftseconds": 5400})");
        push("MODULE_ID_ACTIVITY_CONTINUE_RECHARGE FUNC_ID_SEND_CHGINFO", R"({"buff_left_time": 3600})");
        wait(3);
        // Collected after the icons have had time to open. The menu's own descendants are skipped,
        // otherwise its buttons would be found to overlap themselves. The Ref entries keep the
        // nodes alive until the opacity checks.
        const std::vector<Ref<Node>> hud =
            tappedBelow(MainUIView::getInstance()->mainUIViewRootLayer(), &menu);
        if (!menuFirst) tap("btn_op_switch");
        wait(0.3);
        std::vector<Ref<Node>> under;
        for (const Ref<Node>& own : tappedBelow(menu, nullptr)) {
            const Rect box = own->getWorldBox();
            for (const Ref<Node>& other : hud) {
                // The skill wheel gives its place to the menu.
                if (!other->isShown()) continue;
                const Rect shared = box.intersection(other->getWorldBox());
                // An overlap must exceed 2 in both width and height, so buttons that merely touch
                // at an edge don't count. One HUD node may lie under several menu buttons, hence
                // the search before adding it.
                if (shared.size.width > 2 && shared.size.height > 2 &&
                    std::ranges::find(under, other) == under.end())
                    under.push_back(other);
            }
        }
        // Without this stop, an empty list would let both opacity loops below pass without
        // checking anything.
        ASSERT_FALSE(under.empty()) << "the menu stands over nothing of the HUD, menu first: " << menuFirst;
        for (const Ref<Node>& button : under)
            EXPECT_EQ(button->shownOpacity(), 0)
                << Driver::describe(*button) << ", menu first: " << menuFirst;
        // The same button toggles the menu, so this tap closes it and the folded nodes must come
        // back to full opacity.
        tap("btn_op_switch");
        wait(0.5);
        for (const Ref<Node>& button : under)
            EXPECT_EQ(button->shownOpacity(), 255)
                << Driver::describe(*button) << ", menu first: " << menuFirst;
    }
}

TEST_F(HudPanels, AnExperienceChangeWaitsForTheGainBeforeIt) {
    const int64_t next = MainPlayerModel::getInstance().getNextExp();
    const ProgressBar& bar = find<ProgressBar>("Sprite_ExpBar");
    // Puts the bar at a known zero, so the percentages below come only from the two messages that
    // follow.
    pushValue(me(), IntValueType::INTVALUE_EXP, 0);
    step();
    push("SM_ADD_EXP", Json::object({{"AddExp", next / 2}, {"Exp", next / 2}}));
    // Sent right behind a gain to half of the level. After 0.25 s the bar must still be on its way
    // to 50, not at 10; after 0.55 s in all it must have settled at 10.
    pushValue(me(), IntValueType::INTVALUE_EXP, next / 10);
    wait(0.25);
    EXPECT_GT(bar.getPercent(), 30);
    EXPECT_LT(bar.getPercent(), 51);
    wait(0.3);
    EXPECT_NEAR(bar.getPercent(), 10, 0.1);
}

TEST_F(HudPanels, OnlyThePlayersOwnValuesShow) {
    const std::string score = text("Text_CombatScore");
    pushValue(me() + 1, IntValueType::INTVALUE_COMBAT_SCORE, 7);
    pushValue(me() + 1, IntValueType::INTVALUE_ATTACKMODE, 4);
    // The player's own ID this time, but 9 is a mode the HUD doesn't take up: the picture stays at
    // state 1 until the valid mode 4 arrives.
    pushValue(me(), IntValueType::INTVALUE_ATTACKMODE, 9);
    EXPECT_EQ(text("Text_CombatScore"), score);
    EXPECT_EQ(find<Sprite>("Sprite_CurAttackMode").getPictureName(), "ui_mainView_state_1.png");
    pushValue(me(), IntValueType::INTVALUE_ATTACKMODE, 4);
    EXPECT_EQ(find<Sprite>("Sprite_CurAttackMode").getPictureName(), "ui_mainView_state_4.png");
}

TEST_F(HudPanels, ALevelUpIsReportedToTheShell) {
    restart({.platform = Platform::Android});
    const int level = MainPlayerModel::getInstance().getLevel() + 1;
    pushValue(me(), IntValueType::INTVALUE_LEVEL, level);
    const Json report = dynamic_cast<StandInShell&>(AppShell::getInstance())
                            .messages("onAction_setGameUserInfo")
                            .back()["data"];
    EXPECT_EQ(report["action"], 4);
    EXPECT_EQ(report["level"], level);
    EXPECT_TRUE(report["server"].present());
}

TEST_F(HudPanels, ATouchElsewhereClosesTheModeListAndStillArrives) {
    tap("Panel_CurAttackMode");
    // The second tap on the same panel closes the list that the first one opened.
    tap("Panel_CurAttackMode");
    EXPECT_FALSE(isShown("Panel_AttackModeList"));
    tap("btn_op_switch");
    tap("Panel_CurAttackMode");
    // One touch has to do two things here: close the mode list and, by reaching what lies beneath,
    // fold the main menu.
    tapAt({60, 60});
    EXPECT_FALSE(isShown("Panel_AttackModeList"));
    EXPECT_FALSE(isShown("panel_mainMenu"));
}

TEST_F(HudPanels, BuffsDescribeTheirValue) {
    // The borders matter: for buff 206 a value of 99 counts as a drop and 100 as a rise, and for
    // 222 a value of 250 reads as 2 times, without the half. Buff 201 comes twice, so its second
    // push must replace the text of the first. An unknown ID such as 999 still gets an icon.
    const std::tuple<int, int, const char*, bool> cases[] = {
        {201, 5, "攻击提高5点", true},           {201, -5, "攻击降低-5点", false},
        {206, 99, "移动速度降为99%", false},     {206, 100, "移动速度变为100%", true},
        {222, 250, "击败怪物获得2倍经验", true}, {999, 1, "未知状态", true}};
    for (const auto& [id, value, description, up] : cases) {
        pushBuff(id, value);
        EXPECT_EQ(buff(id)->find<Label>("txt_tips").getString(), description);
        EXPECT_EQ(buff(id)->find("img_up").isVisible(), up) << description;
    }
}

TEST_F(HudPanels, TenBuffsFitTheRowAndCloseUp) {
    // One more than the row holds: the eleventh buff gets no icon, and the tenth must still end
    // within the panel.
    for (int id = 1; id <= 11; ++id) pushBuff(id, 1);
    EXPECT_FALSE(buff(11));
    EXPECT_LE(buff(10)->getWorldBox().right(), part("panel_role_buff").getWorldBox().right() + 0.1);
    // Remembered before buff 2 goes, since buff 3 is expected to move into exactly this place.
    const Vec2 second = buff(2)->getPosition();
    endBuff(2);
    EXPECT_EQ(buff(3)->getPosition(), second);
}

TEST_F(HudPanels, ATooltipClosesWithItsBuffOrWhenAnyRunsOut) {
    pushBuff(201, 5);
    tap(buff(201)->find("panel"));
    endBuff(201);
    tap("btn_op_switch");  // throws while the tooltip's catcher covers the HUD

    pushBuff(202, 5);
    // Only this buff has a countdown. The open tooltip belongs to 202, yet it must close when 203
    // reaches zero after 2 s.
    pushBuff(203, 5, 2);
    tap(buff(202)->find("panel"));
    EXPECT_TRUE(showsText("防御提高5点"));
    wait(2.1);
    EXPECT_FALSE(showsText("防御提高5点"));
    // Running out doesn't remove the icon; it is still there with no SM_DEL_BUF sent.
    EXPECT_TRUE(buff(203));
}

TEST_F(HudPanels, TheTaskAreaSlidesOutAndComesBackForInformation) {
    tap("img_close_bg");
    wait(0.4);
    // A right edge at or below 0 means the whole panel has left the screen on the left side.
    EXPECT_LE(part("panel_task").getWorldBox().right(), 0);
    EXPECT_TRUE(isShown("img_open_bg"));
    push("MODULE_ID_UI FUN_TASK_PANEL_SHOW_INFO", R"({"flag": 2, "msg": "守城"})");
    EXPECT_GT(part("panel_task").getWorldBox().left(), 0);
    EXPECT_TRUE(showsText("守城"));
}

TEST_F(HudPanels, TheLowestKindOfInformationShowsFromItsNextUpdateAndClosesFirst) {
    goTo("hudPanels/escort");
    push("MODULE_ID_UI FUN_TASK_PANEL_SHOW_INFO", R"({"flag": 1, "msg": "守城"})");
    EXPECT_TRUE(isShown("panel_escort"));
    // The same message again: the first one left the escort page showing, and its text is only
    // required after this second one.
    push("MODULE_ID_UI FUN_TASK_PANEL_SHOW_INFO", R"({"flag": 1, "msg": "守城"})");
    EXPECT_TRUE(showsText("守城"));
    push("MODULE_ID_TOWER_DEFENCE FUNC_ID_UPDATE_FIGHTING_INFO", R"({"ShowFlag": false})");
    EXPECT_TRUE(isShown("panel_escort"));
    // With the tower defence information already closed, ending the escort leaves nothing to show,
    // and the area falls back to the task tab.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_UPDATE_PANELINFO", R"({"openflag": 0})");
    EXPECT_TRUE(isShown("tab_task"));
}

TEST_F(HudPanels, TheEscortPageIsBuiltOnceItsRecordsHaveCome) {
    const char* update = R"({"openflag": 1, "hppercent": 50, "leftseconds": 65})";
    answer("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_BASE_INFO");
    // Two prizes: 141 with a count and 406 without one. The trailing separator adds no third, so
    // node_2 shows and node_3 doesn't.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHG_INFO", R"({"prizeListStr": "141:5|406|"})");
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_UPDATE_PANELINFO", update);
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_BASE_INFO", R"({"BiaoCheInfo": [{"BiaoCheID": 1}]})");
    // Repeats the update that came before the records, as the page is checked only once both have
    // arrived. Record 1 carries no name, hence the fallback text, and 65 seconds read as 01:05.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_UPDATE_PANELINFO", update);
    EXPECT_EQ(text("panel_escort/lab_name"), "未知镖车");
    EXPECT_EQ(text("panel_escort/lab_time"), "剩余时间: 01:05");
    EXPECT_TRUE(isShown("panel_escort/node_2"));
    EXPECT_FALSE(isShown("panel_escort/node_3"));

    tap("btn_go");
    EXPECT_EQ(part("node_banners").getChildrenCount(), 1);
    // Turning the automatic escort off must take away the banner that the tap on btn_go put up.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHG_INFO", R"({"bIsAutoBiaoChe": false})");
    EXPECT_EQ(part("node_banners").getChildrenCount(), 0);
}

}  // namespace
