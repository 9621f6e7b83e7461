/*
 * Exercises the soul infusion window: how it is reached from the forge, how its button recovers
 * when a reply is lost, what is forgotten when the character leaves, and where the recycle buttons
 * stand. The tests steer it with pushed records and with requests left unanswered, so that what
 * the window shows can be traced to one source.
 */
#include "app/Features.h"
#include "app/views/forging/equip/Widget_Equip_Zhuling.h"
#include "app/views/stage/UIRootView.h"
#include "core/GameController.h"
#include "tests/client/Fixtures.h"

namespace {

using SoulInfusion = InGame;

constexpr const char* kUpgrade = "MODULE_ID_EQUIP_ZHULING FUNC_UPGRADE";

// The forge window's super weapon tab leads to the infusion, in a frame whose close box leaves the forge
// window open, and whose rules stand in front of it.
TEST_F(SoulInfusion, TheSuperWeaponTabOpensItInAFrameOfItsOwn) {
    goTo("forging/super-weapon");
    tap("btn_weaponSoul");
    EXPECT_EQ(text("lab_curLevel"), "0/12");
    tap("btn_help");
    tap("listview_content");  // throws where the rules stand behind the window
    // A tap in the corner, outside the rules, closes them alone; the infusion behind stays open.
    tapAt({4, 4});
    EXPECT_FALSE(isShown("listview_content"));
    EXPECT_TRUE(isShown("btn_zhuling"));
    tap("btn_close");
    EXPECT_FALSE(isShown("btn_zhuling"));
    // This button belongs to the forge window, so reaching it again shows that the close box shut
    // only the infusion.
    tap("btn_weaponSoul");
    EXPECT_TRUE(isShown("btn_zhuling"));
}

TEST_F(SoulInfusion, ALostReplyFreesTheButtonAfterFiveSeconds) {
    goTo("forging/soul");
    EXPECT_EQ(Widget_Equip_Zhuling::getHelperInfo().target, 12);
    answer(kUpgrade);
    tap("btn_zhuling");
    // The second tap comes inside the five seconds and must send nothing. Another 3 seconds make
    // 5.5 since the first tap, so the third one is sent.
    wait(2.5);
    tap("btn_zhuling");
    EXPECT_EQ(sent(kUpgrade).size(), 1u);
    wait(3);
    tap("btn_zhuling");
    EXPECT_EQ(sent(kUpgrade).size(), 2u);
}

TEST_F(SoulInfusion, TheLastRecordEndsWithTheCharacter) {
    goTo("forging/soul");
    // A maximum of 99 differs from the usual 12, which makes this record easy to recognise if it
    // survives the change.
    push("MODULE_ID_EQUIP_ZHULING FUNC_QUERY", R"({"curLv": 3, "maxLv": 99, "nextLv": 4})");
    EXPECT_EQ(text("lab_curLevel"), "3/99");
    closeAll();
    GameController::getInstance().leaveGame();
    step(2);
    enterGame();
    // With the query unanswered, the reopened window could show 3/99 only from a record kept since
    // before leaving.
    answer("MODULE_ID_EQUIP_ZHULING FUNC_QUERY");
    UIRootView::addGeneralView(Features::getInstance().createView("Widget_Equip_Zhuling"));
    step();
    EXPECT_NE(text("lab_curLevel"), "3/99");
}

TEST_F(SoulInfusion, TheRecycleButtonsStandInTheMiddleOfTheirPanel) {
    goTo("forging/soul-recycle");
    const Rect row = find("panel_recycle").getWorldBox();
    const float left = find("btn_recycleGold").getWorldBox().left() - row.left();
    const float right = row.right() - find("btn_recycleYB").getWorldBox().right();
    EXPECT_NEAR(left, right, 2);
}

}  // namespace
