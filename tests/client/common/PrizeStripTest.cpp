#include "app/views/common/items/PrizeStrip.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

class PrizeStrips : public InGame {
protected:
    /// A strip 392 wide, whose list is 312 wide with gaps of 8: four cells of 72 fill it.
    PrizeStrip& showStrip(int cells, PrizeStripOptions options = {}, float width = 392) {
        const auto holder = make<Node>();
        holder->setContentSize({width, 90});
        UIRootView::addDialog(holder);
        holder->centerInParent();
        PrizeStrip& strip = holder->add<PrizeStrip>(options);
        std::vector<Ref<Node>> nodes;
        for (int i = 0; i < cells; ++i) {
            nodes.push_back(make<Node>());
            nodes.back()->setContentSize({72, 72});
        }
        strip.setCells(nodes);
        return strip;
    }
    static float offset(const PrizeStrip& strip) { return strip.list().getScrollOffset().x; }
};

TEST_F(PrizeStrips, CellsThatFitHideBothArrowsAndDoNotMove) {
    for (const int cells : {0, 4}) {
        PrizeStrip& strip = showStrip(cells);
        EXPECT_FALSE(isShown("btn_left"));
        EXPECT_FALSE(isShown("btn_right"));
        strip.step(1);
        strip.showCell(3);
        wait(0.3);
        EXPECT_EQ(offset(strip), 0);
        strip.getParent()->removeFromParent();
    }
}

TEST_F(PrizeStrips, AnArrowMovesOneCellAndHidesNearItsEnd) {
    PrizeStrip& strip = showStrip(10);  // 10 * 72 + 9 * 8 = 792, so it scrolls 480
    EXPECT_FALSE(isShown("btn_left"));
    tap("btn_right");
    wait(0.1);
    EXPECT_LT(offset(strip), 80);
    wait(0.2);
    EXPECT_EQ(offset(strip), 80);
    EXPECT_TRUE(isShown("btn_left"));
    for (int i = 0; i < 5; ++i) {
        tap("btn_right");
        wait(0.3);
    }
    EXPECT_EQ(offset(strip), 480);
    EXPECT_FALSE(isShown("btn_right"));

    strip.list().scrollTo({473, 0});
    step();
    EXPECT_FALSE(isShown("btn_right"));  // within 10 of the end
    strip.showCell(0);
    wait(0.3);
    EXPECT_EQ(offset(strip), 0);
}

TEST_F(PrizeStrips, WithoutAMarginOnlyTheVeryEndHidesAnArrowAndStepsAreAtOnce) {
    PrizeStrip& strip = showStrip(10, {.margin = 0, .animated = false});
    strip.list().scrollTo({5, 0});
    step();
    EXPECT_TRUE(isShown("btn_left"));
    strip.step(-1);
    EXPECT_EQ(offset(strip), 0);
    EXPECT_FALSE(isShown("btn_left"));
    strip.showCell(9);
    EXPECT_EQ(offset(strip), 480);
    EXPECT_FALSE(isShown("btn_right"));
    strip.showCell(5);  // ends at 6 * 72 + 5 * 8 = 472, so 160 past the view
    EXPECT_EQ(offset(strip), 160);
    strip.showCell(2);
    EXPECT_EQ(offset(strip), 0);
}

/// The cells that are not wholly in the list's view and stand less than a gap of 8 beyond its edge, so near
/// that a light round the cell's frame shows in the view beside the arrow.
std::vector<int> cellsAtTheEdge(const PrizeStrip& strip) {
    const ListView& list = strip.list();
    const float left = list.getScrollOffset().x;
    const float right = left + list.getContentSize().width;
    std::vector<int> near;
    for (int i = 0; i < list.getItemCount(); ++i) {
        const Rect box = list.getItem(i)->getBoundingBox();
        const bool in = box.left() >= left - 0.01F && box.right() <= right + 0.01F;
        const bool beyond = box.right() <= left - 7.99F || box.left() >= right + 7.99F;
        if (!in && !beyond) near.push_back(i);
    }
    return near;
}

TEST_F(PrizeStrips, ScreensOfWholeCellsKeepTheCellsOutOfViewAGapBeyondTheEdge) {
    // 320 wide: four cells and their gaps take 312, and the fifth would begin at the very edge.
    PrizeStrip& strip = showStrip(7, {.animated = false, .spacing = StripSpacing::WholeCells}, 400);
    EXPECT_EQ(cellsAtTheEdge(strip), std::vector<int>{}) << "at the start";
    for (int i = 1; i <= 3; ++i) {
        strip.step(1);
        EXPECT_EQ(cellsAtTheEdge(strip), std::vector<int>{}) << "after step " << i;
    }
    EXPECT_FALSE(isShown("btn_right"));
    strip.step(-1);
    strip.showCell(6);
    EXPECT_EQ(cellsAtTheEdge(strip), std::vector<int>{}) << "with the last cell at the end";
    EXPECT_FLOAT_EQ(strip.list().getPlacedMargin(), 8 + 8 / 3.F) << "the 8 left over shared by three gaps";
}

// Where the screen sets the cells' spacing, it stands as set, though a screen then ends within a cell: a
// gap of 8 or abutting cells of the screen's own size.
TEST_F(PrizeStrips, CellsAsSetKeepTheirGapAndAnArrowMovesACellAndTheGap) {
    PrizeStrip& spaced = showStrip(7, {.animated = false, .spacing = StripSpacing::AsSet}, 400);
    EXPECT_FLOAT_EQ(spaced.list().getPlacedMargin(), 8);
    spaced.step(1);
    EXPECT_EQ(offset(spaced), 80);
    spaced.getParent()->removeFromParent();

    PrizeStrip& abutting = showStrip(0, {.animated = false, .gap = 0, .spacing = StripSpacing::AsSet}, 400);
    abutting.setPrizes(std::vector<Prize>(6, Prize{.id = 141}), {.side = 72}, {90, 85});
    const ListView& list = abutting.list();
    EXPECT_EQ(list.getItem(0)->getContentSize(), Size(90, 85));
    EXPECT_EQ(list.getItem(0)->getChildByName("prize")->getPosition(), Vec2(45, 42.5F)) << "in the middle";
    EXPECT_FLOAT_EQ(list.getItem(1)->getPosition().x - list.getItem(0)->getPosition().x, 90);
    abutting.step(1);
    EXPECT_EQ(offset(abutting), 90);
}

TEST_F(PrizeStrips, ANamedPrizeKeepsItsFrameSizeAndTakesRoomForItsNameBelow) {
    PrizeStrip& strip = showStrip(0);
    strip.setPrizes(std::vector{Prize{.id = 141, .num = 5}}, {.side = 64, .named = true});
    const std::vector<Ref<Node>> cells = strip.list().getItems();
    ASSERT_EQ(cells.size(), 1u);
    const auto* prize = dynamic_cast<const PrizeCell*>(cells[0]->getChildByName("prize"));
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getContentSize().width, 64);
    EXPECT_GT(cells[0]->getContentSize().height, 64) << "the name stands below the frame";
}

}  // namespace
