/*
 * Drives the meridian screen, the life strengthening screen and the stone dialog through the
 * client fixture. A test goes to a stop, sets what the server replies with answer() or sends a
 * message itself with push(), then reads the widgets or the log of requests. An answer() given no
 * reply leaves that request unanswered, which holds a screen in its waiting state until the test
 * pushes a message or lets time pass.
 */
#include <algorithm>

#include "app/views/character/meridian/Meridian_Controller.h"

#include "engine/animation/Effect.h"
#include "engine/text/Label.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

using Meridians = InGame;
using Strength = InGame;

TEST_F(Meridians, TheProgressOutlastsAViewThatGetsNoAnswer) {
    goTo("strength/meridians");
    closeAll();
    // The first visit was answered, so the controller already holds the progress. With the second
    // request left unanswered, 18 can only come from what it kept.
    answer("CM_REQ_JINGMAIINFO");
    open(PanelID::MeridianPanel);
    EXPECT_EQ(Meridian_Controller::getUpgradeLoadingData().current, 18);
}

TEST_F(Meridians, EveryRefusalGivesTheButtonBackAndKeepsThePoint) {
    goTo("strength/meridians");
    answer("CM_REQ_UPGRADE_JINGMAI");
    // The second round's tap needs the button that the first round's refusal gave back.
    for (const int code : {-1, -2}) {
        tap("btn_open_auto");
        EXPECT_FALSE(find("btn_open_auto").isEnabled());
        push("SM_ACK_UPGRADE_JINGMAI", Json::object({{"RetCode", code}}));
        EXPECT_TRUE(find("btn_open_auto").isEnabled()) << code;
        EXPECT_EQ(text("lab_meridianName"), "承山");
    }
}

TEST_F(Meridians, TheSelectionRingLeavesEveryPointsNameClear) {
    goTo("strength/meridians");
    // The ring is round, and lights about its point as far as the sparks that circle it reach, past the size
    // of its animation.
    const auto* ring = dynamic_cast<const Effect*>(&find("selection"));
    ASSERT_NE(ring, nullptr);
    // The sparks' points thin to hairlines at that reach: one that ends a point within a letter's square
    // covers nothing of its ink.
    const float radius = ring->reach().width / 2 - 1;
    ASSERT_GT(radius, 0);
    for (const Ref<Node>& point : find("panel_touch").getChildren()) {
        // Children without a name label, such as the ring itself, are no points and are passed
        // over.
        if (!point->getChildByName("name")) continue;
        const Vec2 at = point->getParent()->convertToWorldSpace(point->getPosition());
        for (const Ref<Node>& other : find("panel_touch").getChildren()) {
            const auto* name = dynamic_cast<const Label*>(other->getChildByName("name"));
            if (!name) continue;
            const Rect letters = name->getTextBox();
            const Vec2 low = name->convertToWorldSpace(letters.origin);
            const Vec2 high = name->convertToWorldSpace({letters.right(), letters.top()});
            // Clamping the point into the letters' box gives the spot of the box closest to it.
            // For a point at (50, 50) and letters from (60, 40) to (90, 55) that is (60, 50), 10
            // away. A point inside the letters gives 0 and fails.
            const Vec2 nearest{std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y)};
            EXPECT_GT((nearest - at).length(), radius) << point->getName() << ", " << other->getName();
        }
    }
}

TEST_F(Strength, TheButtonSendsOnceUntilAnyAnswerOrTheTimeOut) {
    constexpr auto upgrade = "MODULE_ID_HPMP_STRENGTH FUNC_HPMP_STRENGTH_UPGRADE";
    goTo("strength/life");
    answer(upgrade);
    const Node& upgradeButton = find("Button_upgrade");
    const Vec2 button = upgradeButton.convertToWorldSpace({10, 10});
    // The log is not cleared between calls, so this is a running total: a pair of taps that sends
    // once raises it by one.
    const auto sentAfterTwoTaps = [&] {
        tapAt(button);
        tapAt(button);
        return sent(upgrade).size();
    };
    EXPECT_EQ(sentAfterTwoTaps(), 1u);
    // An error code frees the button as well as a success would; after the next pair of taps only
    // the wait frees it.
    push(upgrade, R"({"retCode": -77})");
    EXPECT_EQ(sentAfterTwoTaps(), 2u);
    wait(6);
    EXPECT_EQ(sentAfterTwoTaps(), 3u);
}

TEST_F(Strength, TheStoneDialogCountsTheLastCharmLeavingTheBag) {
    goTo("strength/drop-stone");
    // The count is an expression that takes as many as are held, so the dialog has to show 0.
    server(Json::parse(R"json({"take": [{"item": 6000, "count": "${count(6000)}"}]})json"));
    EXPECT_EQ(text("myRes/count#1"), "0");
}
