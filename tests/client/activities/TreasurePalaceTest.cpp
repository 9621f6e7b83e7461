/*
 * Checks the treasure palace from two sides. The first tests push timers and ground items to the
 * page and read its countdown, its list of drops, the protection bar and the paths its buttons
 * set. The last one goes to the palace at several screen sizes and compares boxes on the screen,
 * so that drops, people and HUD do not cover each other. Pushes that change the map are followed
 * by `settle` before the list is read.
 */
#include <fmt/core.h>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanesClear.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "core/world/Navigator.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kFocus = "MODULE_ID_ACTIVITY_DXDB FOCUS_INFO";

/// The palace's page over the test's own timers and drops, far from the village's people.
class TreasurePalace : public InGame {
protected:
    // The base set-up comes first, since the teleport needs its running game. The drops of the
    // tests lie in row 8, about the cell (8, 8) where the player lands.
    void SetUp() override {
        InGame::SetUp();
        server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    }
    // Without an owner the drop is free for all to see as such: empty name, ID 0. `left` counts
    // against the fixed total of 60, so 24 means that 40 percent of the protection remains.
    void drop(int item, int x, int y, const std::string& owner = {}, int64_t ownerID = 0, int left = 0) {
        push("SM_GROUNDITEM_APPEAR", Json::object({{"ItemID", item},
                                                   {"Count", 2},
                                                   {"GridPos", Json::object({{"x", x}, {"y", y}})},
                                                   {"OwnerName", owner},
                                                   {"OwnerID", ownerID},
                                                   {"ProtectLeft", left},
                                                   {"ProtectTotal", 60}}));
    }
    // A cell's tag is its row times 1000 plus its column: the drop at (12, 8) has 8012. The tags
    // come in the order of the list, so a comparison checks that too.
    std::vector<int> cellTags() const {
        std::vector<int> tags;
        for (const Ref<Node>& cell : find<ListView>("ListView_drops").getItems())
            tags.push_back(cell->getTag());
        return tags;
    }
    static const std::string& me() { return MainPlayerModel::getInstance().getName(); }
};

TEST_F(TreasurePalace, TheCountdownTakesTheFirstTimerStillToRun) {
    EXPECT_FALSE(isShown("ListView_drops")) << "outside the palace the task list stands";
    // The first timer has run out, so the second one counts, although the third would end sooner.
    // 95.4 seconds read as 01:35, the fraction cut off.
    push(kFocus, Json::parse(R"({"CreateMonLeftSeconds": [0, 95.4, 30]})"));
    EXPECT_EQ(text("lab_title"), "01:35后BOSS刷新") << "though 30 is smaller";
    // No push comes in between: the page has to count down by itself, from 95 to 75 seconds.
    wait(20);
    EXPECT_EQ(text("lab_title"), "01:15后BOSS刷新");
    push(kFocus, Json::parse(R"({"CreateMonLeftSeconds": [0.5, 40]})"));
    EXPECT_EQ(text("lab_title"), "00:39后BOSS刷新") << "a fraction of a second left counts as none";
    // With every timer at zero there is nothing to count, and the title says that all have
    // appeared.
    push(kFocus, Json::parse(R"({"CreateMonLeftSeconds": [0, 0]})"));
    EXPECT_EQ(text("lab_title"), "BOSS已刷新完");
    push("MODULE_ID_ACTIVITY_DXDB LEAVE_DUOBAO");
    EXPECT_FALSE(isShown("ListView_drops"));
}

TEST_F(TreasurePalace, ADropOffTheMapIsLeftOut) {
    push(kFocus, Json::parse(R"({"CreateMonLeftSeconds": [300]})"));
    const MapInfo& map = MapModel::getInstance().getMap();
    // Columns run from 0 to width - 1 and rows from 0 to height - 1, so the first two cells lie
    // just past the edge. The third has a row so large that its tag, row times 1000, would not fit
    // an int.
    for (const Cell cell : {Cell{map.width(), 8}, Cell{9, map.height()}, Cell{9, 7486067}, Cell{-1, 8}})
        drop(36101, cell.x, cell.y);
    // A drop on the map after the bad ones shows that the page still takes new drops.
    drop(7321, 12, 8);
    settle();
    EXPECT_EQ(cellTags(), (std::vector<int>{8012}));
    // The map model must not keep the others either, or they would remain behind the list.
    EXPECT_EQ(MapModel::getInstance().getGroundItems().size(), 1u);
}

TEST_F(TreasurePalace, DropsShowTheirOwnersLeadToThemAndTheOwnProtectionFillsTheBar) {
    push(kFocus, Json::parse(R"({"CreateMonLeftSeconds": [300]})"));
    // The owner stands at (14, 8), away from the drop at (10, 8), so the path below can tell the
    // two apart.
    push("SM_APPEAR",
         R"({"ObjID": 880101, "Type": "Player", "Name": "剑指苍穹", "GridPos": {"x": 14, "y": 8}})");
    drop(36101, 10, 8, "剑指苍穹", 880101, 30);
    drop(7321, 12, 8);
    // The player's own drop: 24 of 60 seconds are left, so 36 have passed and the bar stands at 60
    // percent.
    drop(36001, 8, 8, me(), 1, 24);
    drop(406, 9, 8);
    settle();
    // The list follows the order of arrival, not the cells: 8008 came after 8012 and stands behind
    // it.
    EXPECT_EQ(cellTags(), (std::vector<int>{8010, 8012, 8008})) << "a plain stone is no treasure";
    EXPECT_FALSE(isShown("ListView_drops/8008/btn_path")) << "the player's own";
    EXPECT_EQ(text("8008/lab_owner"), me());
    EXPECT_FALSE(isShown("8012/lab_owner"));
    EXPECT_NEAR(find<ProgressBar>("node_bar/bar").getPercent(), 60, 1) << "40 percent of its protection left";

    tap("8010/btn_path");
    EXPECT_EQ(Navigator::getInstance().getDestination().cell, (Cell{14, 8})) << "to the owner";
    tap("8012/btn_path");
    EXPECT_EQ(Navigator::getInstance().getDestination().cell, (Cell{12, 8})) << "to the drop";

    // Taking away the first drop must leave the other two in their order, with the new ones behind
    // them.
    push("SM_GROUNDITEM_DISAPPEAR", R"({"GridPos": {"x": 10, "y": 8}})");
    drop(195, 13, 8);
    drop(36004, 15, 8, "剑指苍穹", 880101, 30);
    settle();
    EXPECT_EQ(cellTags(), (std::vector<int>{8012, 8008, 8013, 8015}))
        << "new drops take their place in the order";
    // A second drop on a cell replaces the entry there, so the former owner's name must go with
    // it.
    drop(7321, 15, 8);
    settle();
    EXPECT_TRUE(isShown("8015/btn_path")) << "the same cell, now without an owner";
    EXPECT_FALSE(isShown("8015/lab_owner"));
}

// The palace's six drops fall about the player where the HUD leaves the world open: at every size their
// pictures and names keep a gap from the HUD's buttons with the glows about them, from its pictures and
// texts, from the people's figures and names, and from each other. A guard in sight stands where the HUD
// leaves it in sight too, its figure and name clear of the HUD.
using PalaceDrops = InGame;

// A figure or name is only a part of a person, so the search climbs to the parents until one is
// named as a guard. The underscore matters: "unitName" itself does not match.
bool isGuard(const Node& node) {
    for (const Node* up = &node; up; up = up->getParent())
        if (up->getName().starts_with("unit_")) return true;
    return false;
}

// Tells whether the node itself puts something on the screen. A sprite, panel or label without
// content does not, nor does a plain container, whatever its children show.
bool draws(const Node& node) {
    if (const auto* picture = dynamic_cast<const Sprite*>(&node)) return !picture->getPictureName().empty();
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) return panel->hasPicture();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getString().empty();
    return false;
}

TEST_F(PalaceDrops, TheyStandClearOfTheHudOfPeopleAndOfEachOtherAtEverySize) {
    // Boxes over a quarter of the screen are left out of the HUD, or a layer spanning the screen
    // would touch every drop. At 960x640 the limit is 153600 square units.
    constexpr float kGap = 4, kPanelShare = 0.25F;
    // Adds the margin on all four sides: by 4, a box from 100 to 140 becomes one from 96 to 144,
    // so its width grows by 8.
    const auto grown = [](const Rect& rect, float by) {
        return Rect{{rect.left() - by, rect.bottom() - by},
                    {rect.size.width + 2 * by, rect.size.height + 2 * by}};
    };
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        restart({.size = size});
        goTo("palace/treasure-palace");
        const Size screen = Director::getInstance().getVisibleSize();
        // Each drop shows its picture and its name; each person a figure and a name.
        std::vector<std::vector<Ref<Node>>> drops;
        std::vector<Ref<Node>> people;
        for (const Ref<Node>& node :
             Driver::shownBelow(Director::getInstance().getRunningScene()->find("GameView"))) {
            // The name leads to its picture through their common parent. The label goes in first,
            // and the message below relies on that when it casts `drop[0]`.
            if (node->getName() == "lab_item") drops.push_back({node, node->getParent()->find("picture")});
            if (node->getName() == "unitName" || node->getName() == "unitTitle" ||
                node->getName() == "figure")
                people.push_back(node);
        }
        // Stops the test here, as the loops below would pass without checking anything if no drop
        // was found.
        ASSERT_EQ(drops.size(), 6u) << size.width;
        // What the HUD takes touches on and what it draws, with what plays about a button past its box (a
        // glow, a hand's picture).
        std::vector<std::pair<Rect, Ref<Node>>> hud;
        for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
            // A button counts with what it shows past its own box, other nodes with their plain
            // box.
            const Rect box =
                dynamic_cast<const Button*>(node.get()) ? HudLanes::shownBox(*node) : node->getWorldBox();
            if ((node->isTouchEnabled() || draws(*node)) &&
                box.size.width * box.size.height <= kPanelShare * screen.width * screen.height)
                hud.push_back({box, node});
        }
        const Rect onScreen{{0, 0}, screen};
        int guardsInSight = 0;
        for (const Ref<Node>& person : people) {
            const Rect box = person->getWorldBox();
            // Guards off the screen cannot be hidden by the HUD, and other people may stand under
            // it, so both are passed over. The count is of parts, figure and name apart, not of
            // guards.
            if (!isGuard(*person) || !box.intersects(onScreen)) continue;
            ++guardsInSight;
            for (const auto& [shown, other] : hud)
                EXPECT_FALSE(shown.intersects(box))
                    << Driver::describe(*person) << " of a guard at " << size.width << "x" << size.height
                    << " under " << Driver::describe(*other);
        }
        EXPECT_GT(guardsInSight, 0) << size.width << "x" << size.height;
        for (const std::vector<Ref<Node>>& drop : drops) {
            for (const Ref<Node>& part : drop) {
                // Only this side is grown, so the gap between two things is 4 and not 8.
                const Rect mine = grown(part->getWorldBox(), kGap);
                const std::string what =
                    Driver::describe(*part) + fmt::format(" of {} at {}x{}",
                                                          static_cast<const Label&>(*drop[0]).getString(),
                                                          size.width, size.height);
                for (const auto& [shown, other] : hud)
                    EXPECT_FALSE(shown.intersects(mine)) << what << " by " << Driver::describe(*other);
                for (const Ref<Node>& other : people)
                    EXPECT_FALSE(other->getWorldBox().intersects(mine))
                        << what << " by " << Driver::describe(*other);
                for (const std::vector<Ref<Node>>& other : drops) {
                    // A drop's own name and picture may touch. The comparison is by address, which
                    // holds because `drops` no longer changes.
                    if (&other == &drop) continue;
                    for (const Ref<Node>& theirs : other)
                        EXPECT_FALSE(theirs->getWorldBox().intersects(mine))
                            << what << " by " << Driver::describe(*theirs);
                }
            }
        }
    }
}

}  // namespace
