/*
 * Puts a float tip beside a button on an emptied screen and checks which corner its bubble takes
 * as more of the corners are covered. For each case the loop empties the holder, adds a button and
 * the texts that block corners, then adds the tip and reads the world boxes two frames later. The
 * texts go in before the tip, so that they are there when it picks its corner. One helper covers a
 * corner and another turns the measured boxes back into a corner for the comparison.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/View_Guide.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

using Arrow = FloatTipOptions::Arrow;

/// The corners a tip may stand at, by where its bubble stands from the button.
enum class Side { LeftAbove, RightAbove, LeftBelow, RightBelow, Beside };

struct TipCase {
    const char* what;
    /// The button's middle, from the screen's middle.
    Vec2 from;
    // Corners that get a text over them before the tip is added; an empty list covers none.
    std::vector<Side> blocked;
    Side expected;
};

class FloatTips : public InGame {
protected:
    /// The HUD and the world out of sight, so that only the fixture's nodes are kept clear.
    void SetUp() override {
        // The holder is added after this loop, so it stays visible while the children that were
        // there before it are hidden.
        for (const Ref<Node>& child : MainUIView::getInstance()->getChildren()) child->setVisible(false);
        find("GameView").setVisible(false);
        MainUIView::getInstance()->addChild(holder_);
    }

    /// A name where the bubble would stand at `corner` of a 52-point button about `middle`.
    void block(Vec2 middle, Side corner) {
        const bool left = corner == Side::LeftAbove || corner == Side::LeftBelow;
        const bool above = corner == Side::LeftAbove || corner == Side::RightAbove;
        // For a middle at (480, 320), LeftAbove gives (416, 369) and RightBelow gives (544, 271);
        // y grows upwards.
        const Vec2 at{middle.x + (left ? -64.0F : 64.0F), middle.y + (above ? 49.0F : -49.0F)};
        holder_->addChild(parseLayout(fmt::format(R"(<text text="偷粮鼠" at="{} {}"/>)", at.x, at.y)));
    }

    Ref<Node> holder_ = parseLayout("<node/>");
};

// Names the corner by comparing middles, with one point of slack sideways. A bubble centred on the
// button, or one level with it, counts as Beside.
Side sideOf(const Rect& bubble, const Rect& button) {
    const bool left = bubble.center().x < button.center().x - 1;
    const bool right = bubble.center().x > button.center().x + 1;
    if (!left && !right) return Side::Beside;
    // Eight points of overlap still count as above or below: with the button's top at 346, a
    // bubble whose bottom is at 338 stands above it, and one at 337 does not.
    if (bubble.bottom() >= button.top() - 8 || bubble.top() <= button.bottom() + 8) {
        const bool above = bubble.center().y > button.center().y;
        return above ? (left ? Side::LeftAbove : Side::RightAbove)
                     : (left ? Side::LeftBelow : Side::RightBelow);
    }
    return Side::Beside;
}

}  // namespace

TEST_F(FloatTips, ATipTakesTheAskedCornerElseAnotherElseStandsBesideItsButton) {
    const Size screen = Director::getInstance().getVisibleSize();
    // Puts the button's middle 60 points from the right edge, so the 52-point button itself still
    // fits with 34 points to spare.
    const float edge = screen.width / 2 - 60;
    const TipCase cases[] = {
        {"all clear: the asked corner", {}, {}, Side::LeftAbove},
        {"a name there: the other corner above", {}, {Side::LeftAbove}, Side::RightAbove},
        {"both above covered: one below", {}, {Side::LeftAbove, Side::RightAbove}, Side::LeftBelow},
        // Near the right edge the right corners leave the screen.
        {"at the edge: the one left below", {edge, 0}, {Side::LeftAbove}, Side::LeftBelow},
        {"every corner covered: beside it",
         {},
         {Side::LeftAbove, Side::RightAbove, Side::LeftBelow, Side::RightBelow},
         Side::Beside},
    };
    for (const TipCase& each : cases) {
        // Drops the last case's button and texts, which would otherwise cover corners in this one.
        holder_->removeAllChildren();
        const Vec2 middle = Vec2{screen.width / 2, screen.height / 2} + each.from;
        Node& button = holder_->addChild(parseLayout(
            fmt::format(R"(<button name="target" size="52 52" at="{} {}"/>)", middle.x, middle.y)));
        for (const Side corner : each.blocked) block(middle, corner);
        View_Guide::addGuideFloatPanel(button, "tipUnderTest", "当前英雄可以升级了！",
                                       {.arrowPos = Arrow::RightBottom});
        step(2);
        const Node& panel = find("tipUnderTest/panel");
        const Rect bubble = panel.getWorldBox();
        const Rect own = button.getWorldBox();
        EXPECT_EQ(sideOf(bubble, own), each.expected) << each.what;
        // The intersection equals the bubble only if the whole bubble lies on the screen.
        EXPECT_EQ(Rect({}, screen).intersection(bubble), bubble) << each.what;
        const std::vector<Rect> kept = HudLanes::keptClear();
        for (const Rect& box : kept) {
            // Boxes that lie wholly within the button are passed over, as their intersection with
            // it is the box itself; the bubble may not touch the others.
            if (own.intersection(box) != box) EXPECT_FALSE(box.intersects(bubble)) << each.what;
        }
        // Its tail ends at the button.
        const Rect tail = find("tipUnderTest/panel/tail").getWorldBox();
        // The button's box grown by two points on each side, so a tail that stops just short of
        // the edge still counts.
        EXPECT_TRUE(
            tail.intersects({{own.left() - 2, own.bottom() - 2}, {own.size.width + 4, own.size.height + 4}}))
            << each.what;
        // The next case adds its tip under the same name, so this one has to go first.
        View_Guide::removeGuideFloatPanelByPath("tipUnderTest");
        step();
    }
}
