#include <vector>

#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

class Maps : public InGame {
protected:
    Vec2 onChart(Cell cell) {
        return find("chart").convertToWorldSpace(MapModel::convertGirdPosToPixelPos(cell) * 0.2f);
    }
    Node& row(std::string_view title) {
        for (const Ref<Node>& node : Driver::shownBelow(find("ListView_NpcList"))) {
            if (const auto* button = dynamic_cast<const Button*>(node.get());
                button && button->getTitleText() == title)
                return *node;
        }
        throw Error("no row " + std::string(title));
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

// A villager's row on the small map walks the player to him, and his talk opens in front of the map: near
// (the elder, a task's offer) or far (the healer, her own words), the talk takes the taps.
TEST_F(Maps, AVillagersRowWalksToHimAndHisTalkStandsInFrontOfTheMap) {
    const struct {
        const char* villager;
        bool isOffer;
        const char* answer;
    } kVillagers[] = {{"村长云伯", true, "继续"}, {"药师苏婉", false, "请为我疗伤"}};
    for (const auto& [villager, isOffer, answer] : kVillagers) {
        tap("Button_SmallMap");
        tap(row(villager));
        wait(12);
        isOffer ? tapText(answer) : tapLink(answer);
        closeAll();
    }
    tap("Button_SmallMap");
    tapAt(onChart(Cell{30, 30}));
    wait(3);
    EXPECT_TRUE(isShown("ScrollView_SmallMap")) << "a walk to a cell keeps the map open";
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

// Names are placed once and the player's marker, drawn above them, moves: a name it would cover steps aside
// while it stands there and comes back when it leaves.
TEST_F(Maps, NoNameLiesUnderThePlayersMarkerAndANameComesBackWhenItLeaves) {
    goTo("maps/current");
    const auto names = [this] {
        std::vector<const Label*> labels;
        for (const Ref<Node>& node : find("chart").getChildren())
            if (const auto* label = dynamic_cast<const Label*>(node.get())) labels.push_back(label);
        return labels;
    };
    const Rect marker = find("chart/marker").getWorldBox();
    const Label* chief = nullptr;
    for (const Label* name : names()) {
        EXPECT_FALSE(name->getWorldBox().intersects(marker)) << name->getString();
        if (name->getString() == "村长云伯") chief = name;
    }
    ASSERT_NE(chief, nullptr);

    tapAt(onChart(Cell{52, 28}));
    wait(12);
    EXPECT_TRUE(chief->getWorldBox().intersects(marker)) << "the chief's name is back where the marker stood";
    for (const Label* name : names())
        EXPECT_FALSE(name->getWorldBox().intersects(find("chart/marker").getWorldBox())) << name->getString();
}
