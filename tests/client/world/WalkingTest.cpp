#include <cstdlib>

#include "core/MainPlayerModel.h"
#include "core/world/Actor.h"
#include "core/world/Fighter.h"
#include "core/world/MapModel.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"

namespace {

class Walking : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }
    Vec2 feet() const { return find("mainPlayer").convertToWorldSpace({}); }
};

TEST_F(Walking, ATapAKeyAndTheJoystickAllMoveThePlayer) {
    const Cell start = player().getGridPos();
    tapAt(feet() - Vec2{0, 2 * MapModel::kCellSize.height});
    wait(1);
    EXPECT_EQ(player().getGridPos(), (start + Cell{0, -2}));

    Director::getInstance().keyChanged.emit(Key::D, true);
    wait(0.3);
    Director::getInstance().keyChanged.emit(Key::D, false);
    wait(1);
    const Cell east = player().getGridPos();
    EXPECT_GT(east.x, start.x);
    EXPECT_FALSE(MapModel::getInstance().getPlayer().isMoving());

    drag("panel_hrocker", {0, 60});
    wait(1);
    EXPECT_GT(player().getGridPos().y, east.y);
}

// The view keeps the player in the screen's middle across, at least as deep as the top of the row of panels
// under the task list, which hangs from the top, and so far below the target panel that his own name and
// guild tag stand clear of it: on a taller screen the player stands higher, with room for whoever stands a
// step above. It keeps the player there on the way, and when the target panel shows.
TEST_F(Walking, TheViewKeepsThePlayerUnderTheRowUnderTheTasksAndTheTargetPanelOnTheWay) {
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        const Size screen = Director::getInstance().getVisibleSize();
        const Vec2 place = feet();
        EXPECT_EQ(place.x, screen.width / 2) << size.height;
        EXPECT_LE(place.y, std::min(find("panel_hero").getWorldBox().top(),
                                    find("panel_limitTask").getWorldBox().top()))
            << size.height;
        const Rect tag = find("mainPlayer").find("unitTitle").getWorldBox();
        ASSERT_GT(tag.size.width, 0) << size.height;
        EXPECT_LT(tag.top(), find("Node_ObjBriefInfo").getWorldBox().bottom()) << size.height;
        EXPECT_GT(tag.top(), find("Node_ObjBriefInfo").getWorldBox().bottom() - 12)
            << "the player stands no deeper than his tag needs at " << size.height;
        const Cell start = player().getGridPos();
        tapAt(feet() + Vec2{3 * MapModel::kCellSize.width, 0});
        wait(0.2);
        EXPECT_TRUE(MapModel::getInstance().getPlayer().isMoving());
        EXPECT_EQ(feet(), place) << "on the way at " << size.height;
        wait(2);
        EXPECT_EQ(player().getGridPos(), (start + Cell{3, 0}));
        EXPECT_EQ(feet(), place) << size.height;
        const Actor& npc = *MapModel::getInstance().getNpcList().front();
        Fighter::getInstance().select(npc.getObjID(), true);
        wait(0.2);
        ASSERT_EQ(text("Text_Name"), npc.names.name) << size.height;
        EXPECT_EQ(feet(), place) << "with a target at " << size.height;
    }
}

TEST_F(Walking, AJourneyCrossesTheJumpPointAndThePlaceIsRemembered) {
    player().findPathToNpc(2, 10, 29, "斥候燕七");
    wait(20);
    EXPECT_EQ(MapModel::getInstance().getMapUID(), 2);
    EXPECT_EQ(sent("CM_CLICKNPC").size(), 1u);
    const Cell there = player().getGridPos();
    relaunch(StartAt::Game);
    EXPECT_EQ(MapModel::getInstance().getMapUID(), 2);
    EXPECT_EQ(player().getGridPos(), there);
}

// The smith stands two steps west of the headman. The view keeps the player in the screen's middle and the
// HUD holds its top and, from a row over the player, its right, so a walk to the smith ends in earshot where
// the villagers by him stand level with the player or a row over him, to his west, their names apart from
// his. From the east the walk ends where it first comes in earshot: going on to within two steps of the smith
// took it round the headman and left him under the HUD. From the start, where both stand so, it does not
// start.
TEST_F(Walking, AWalkToAVillagerEndsInEarshotWhereTheVillagersByHimStandInTheOpen) {
    const Cell smith{22, 29};
    const Cell headman{24, 29};
    const struct {
        Cell from, end;
    } kWalks[] = {{{26, 28}, {26, 28}}, {{29, 28}, {26, 28}}, {{53, 23}, {26, 28}}, {{28, 24}, {26, 28}},
                  {{16, 34}, {26, 29}}, {{22, 35}, {26, 29}}, {{15, 29}, {26, 29}}};
    for (const auto& [from, end] : kWalks) {
        server(fmt::format(R"({{"run": "@teleport", "with": {{"mapid": 1, "x": {}, "y": {}}}}})", from.x,
                           from.y));
        wait(1);
        ASSERT_EQ(player().getGridPos(), from);
        const size_t talks = sent("CM_CLICKNPC").size();
        player().findPathToNpc(1, smith.x, smith.y, "铁匠石敢");
        wait(from.distanceTo(smith) * 0.5 + 1);
        const Cell there = player().getGridPos();
        const std::string walk = fmt::format("from {},{} to {},{}", from.x, from.y, there.x, there.y);
        EXPECT_EQ(sent("CM_CLICKNPC").size(), talks + 1) << walk;
        EXPECT_TRUE(there == end) << walk;
        EXPECT_TRUE(there.isWithin(4, smith)) << walk;
        for (const Cell villager : {smith, headman}) {
            EXPECT_LE(villager.x, there.x - 2) << walk;
            EXPECT_TRUE(villager.y == there.y || villager.y == there.y + 1) << walk;
        }
    }
}

// A monster chosen among the wolves leaves the view as the player walks back to the village, and its box with
// it: it stood on the target panel over the villagers' names. The wolves show again as he comes back.
TEST_F(Walking, AMonsterOutOfSightLeavesTheViewAndTheTargetPanel) {
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 50, "y": 23}})");
    wait(1);
    const Ref<Actor> wolf = MapModel::getInstance().findNearest(UnitKind::Monster, 8, "野狼");
    ASSERT_TRUE(wolf);
    tapAt(wolf->getPixelPos() - MapModel::getInstance().getView().origin + Vec2{0, 24});
    ASSERT_EQ(text("Node_ObjBriefInfo/Text_Name"), "野狼");
    player().findPathToNpc(1, 22, 29, "铁匠石敢");
    for (int i = 0; i < 300 && player().getFindPathType() != FindPathType::None; ++i) wait(0.1);
    ASSERT_EQ(player().getFindPathType(), FindPathType::None);
    EXPECT_FALSE(isShown("Node_ObjBriefInfo/Text_Name"));
    EXPECT_FALSE(MapModel::getInstance().findNearest(UnitKind::Monster, 60, "野狼"));
    EXPECT_TRUE(MapModel::getInstance().findNearest(UnitKind::Npc, 60, "村长云伯")) << "villagers stay known";
    player().findPathToMonster(1, 53, 23, "野狼");
    for (int i = 0; i < 300 && player().getFindPathType() != FindPathType::None; ++i) wait(0.1);
    EXPECT_TRUE(MapModel::getInstance().findNearest(UnitKind::Monster, 8, "野狼"));
}

TEST_F(Walking, TheServerRefusesAStepThatIsNone) {
    const Cell start = player().getGridPos();
    MapModel::getInstance().walkPlayerTo(start + Cell{5, 0});
    settle();
    EXPECT_EQ(player().getGridPos(), start);
}

TEST_F(Walking, AutoFightKillsOneMonsterAfterAnotherForExperience) {
    // Among the rats north of the village, which stand out of sight of its start.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 29, "y": 15}})");
    wait(1);
    const int64_t before = player().getExp();
    tap("panel_auto");
    wait(6);
    EXPECT_GE(player().getExp() - before, 30);
    tapAt(feet() + Vec2{-48, 0});
    EXPECT_FALSE(player().getIsAutomatic());
}

}  // namespace
