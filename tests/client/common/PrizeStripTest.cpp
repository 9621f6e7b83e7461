#include "app/views/common/items/PrizeStrip.h"
#include "app/views/stage/UIRootView.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

class PrizeStrips : public InGame {
protected:
    /// A strip 400 wide, whose list is 320 wide with gaps of 8.
    PrizeStrip& showStrip(int cells, PrizeStripOptions options = {}) {
        const auto holder = make<Node>();
        holder->setContentSize({400, 90});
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
    PrizeStrip& strip = showStrip(10);  // 10 * 72 + 9 * 8 = 792, so it scrolls 472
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
    EXPECT_EQ(offset(strip), 472);
    EXPECT_FALSE(isShown("btn_right"));

    strip.list().scrollTo({465, 0});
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
    EXPECT_EQ(offset(strip), 472);
    EXPECT_FALSE(isShown("btn_right"));
    strip.showCell(5);  // ends at 6 * 72 + 5 * 8 = 472, so 152 past the view
    EXPECT_EQ(offset(strip), 152);
    strip.showCell(2);
    EXPECT_EQ(offset(strip), 0);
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
