#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "tests/client/Fixtures.h"

namespace {

class Maps : public InGame {
protected:
    Vec2 onChart(Cell cell) {
        return find("chart").convertToWorldSpace(MapModel::convertGirdPosToPixelPos(cell) * 0.2f);
    }
};

TEST_F(Maps, OnlyAStillTapOnFreeGroundWalksAndTheCornerFollows) {
    constexpr Cell kRiver{46, 40}, kMeadow{52, 28};
    goTo("maps/current");
    tapAt(onChart(kRiver));
    dragFrom(onChart(kMeadow), {4, 0});
    wait(1);
    EXPECT_TRUE(sent("CM_WALK").empty());

    tapAt(onChart(kMeadow));
    EXPECT_GT(find("chart/path").getChildrenCount(), 0);
    wait(12);
    EXPECT_EQ(find("chart/path").getChildrenCount(), 0);
    EXPECT_EQ(text("Text_GridPos"), "52:28");
    EXPECT_EQ(text("Text_RolePosition"), "52:28");
    EXPECT_TRUE(isShown("panel_map/Text_PKArea"));
}

TEST_F(Maps, TheWorldMapLeadsEverywhereButToTheRegionOfThePlayer) {
    goTo("maps/world");
    // The tall tabs overlap where their feet slant: they stand 124 apart.
    EXPECT_FLOAT_EQ(find("tab_1").getPosition().y - find("tab_2").getPosition().y, 124);
    tap("Node_WorldMapContainer/Button_1");
    EXPECT_TRUE(sent("CM_MAPPATH").empty());
    tap("Button_4");
    EXPECT_FALSE(isShown("Node_WorldMapContainer"));
    wait(20);
    EXPECT_EQ(text("Text_MapName"), "苍松岭");
}

}  // namespace
