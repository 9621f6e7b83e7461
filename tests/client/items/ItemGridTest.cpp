#include "app/views/common/items/ItemGrid.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr float kPitch = 83;

class ItemGrids : public InGame {
protected:
    /// A grid on screen whose cells hold the bag's pieces, and whose single and double taps note the position
    /// in `taps`, a double one as "+pos" and, for the second grid, with a "b".
    ItemGrid& addGrid(Node& host, const char* name, ItemGridLook look, Vec2 at) {
        ItemGrid& grid = host.add<ItemGrid>(Size{look.columns * kPitch, 4 * kPitch}, look);
        grid.setName(name);
        grid.setPosition(at);
        grid.onFillCell([](int pos) {
            return GridCell{.item = MainPlayerModel::getInstance().getBagItemInfoWithPos(pos)};
        });
        const std::string mark = name == std::string("right") ? "b" : "";
        grid.onItemTapped(unowned([taps = taps, mark](int pos, const Ref<ItemInfo>&) mutable {
            taps.push(mark + std::to_string(pos));
        }));
        grid.onItemDoubleTapped(unowned([taps = taps, mark](int pos, const Ref<ItemInfo>&) mutable {
            taps.push("+" + mark + std::to_string(pos));
        }));
        return grid;
    }

    Node& addHost() {
        const auto host = make<Node>();
        host->setContentSize({900, 400});
        UIRootView::addDialog(host);
        return *host;
    }

    Json taps = Json::array();
};

TEST_F(ItemGrids, TwoGridsShareOneWaitingTap) {
    Node& host = addHost();
    const auto shared = make<PendingTap>(host);
    ItemGrid& left = addGrid(host, "left", {.columns = 4}, {20, 20});
    ItemGrid& right = addGrid(host, "right", {.columns = 4}, {460, 20});
    left.shareTaps(shared, 1);
    right.shareTaps(shared, 2);
    left.reloadData(16);
    right.reloadData(16);
    const int empty = MainPlayerModel::getInstance().getBagCapacity() + 1;
    right.reloadData(empty + 1);

    // The same position in the other grid is another cell: the first tap is dropped, the second is single.
    tap(*left.cellAt(3));
    tap(*right.cellAt(3));
    wait(0.6);
    EXPECT_EQ(taps, Json::array({"b3"}));

    tap(*left.cellAt(2));
    tap(*left.cellAt(2));
    tap(*left.cellAt(2));
    wait(0.6);
    EXPECT_EQ(taps, Json::array({"b3", "+2", "2"}));

    // An empty cell drops the waiting tap, and so does the host's leaving.
    right.scrollToCell(empty);
    tap(*left.cellAt(1));
    tap(*right.cellAt(empty));
    tap(*left.cellAt(4));
    host.removeFromParent();
    wait(0.6);
    EXPECT_EQ(taps, Json::array({"b3", "+2", "2"}));
    EXPECT_FALSE(shared->isPending());
}

TEST_F(ItemGrids, PagesAreSwipedBuiltInSightAndMapCellsToPositions) {
    Node& host = addHost();
    ItemGrid& grid = addGrid(host, "left", {.columns = 4, .pageSize = 16}, {200, 20});
    grid.reloadData(40);
    EXPECT_EQ(grid.getPageCount(), 3);
    EXPECT_EQ(grid.getChildrenCount(), 16);

    drag("left", {-0.4f * grid.getContentSize().width, 0});
    wait(0.5);
    EXPECT_EQ(grid.getCurrentPage(), 1);
    EXPECT_EQ(grid.getChildrenCount(), 32);
    // The cell of position 16 stands at the upper left of the second page.
    const Vec2 corner = grid.cellAt(16)->getPosition() - grid.cellAt(0)->getPosition();
    EXPECT_EQ(corner, Vec2(grid.getContentSize().width, 0));

    // The first cells show the last positions, and the rest their own numbers.
    grid.setCellPositions({39, 38, 37});
    grid.scrollToPage(0);
    EXPECT_EQ(grid.cellOfPosition(39), 0);
    EXPECT_EQ(grid.cellOfPosition(0), -1);
    EXPECT_EQ(grid.positionOfCell(5), 5);
    tap("left/cell_38");
    wait(0.6);
    EXPECT_EQ(taps, Json::array({"38"}));
    EXPECT_EQ(grid.getSelected(), 38);
    EXPECT_EQ(grid.cellAt(38)->getPosition(), grid.cellAt(39)->getPosition() + Vec2(kPitch, 0));

    grid.scrollToCell(37);
    EXPECT_EQ(grid.getCurrentPage(), 0);
    grid.scrollToCell(20);
    EXPECT_EQ(grid.getCurrentPage(), 1);
}

TEST_F(ItemGrids, NoSizeNoColumnsAndNoCellsDivideByNothing) {
    Node& host = addHost();
    for (const ItemGridLook look :
         {ItemGridLook{.columns = 0, .pitch = 0, .pageSize = 16}, ItemGridLook{.columns = 0, .pitch = 0}}) {
        ItemGrid& grid = host.add<ItemGrid>(Size{}, look);
        grid.onFillCell([](int) { return GridCell{}; });
        for (const int count : {40, 0}) {
            grid.reloadData(count);
            grid.scrollToCell(30);
            EXPECT_EQ(grid.getCurrentPage(), 0);
            EXPECT_EQ(grid.getPageCount(), count > 0 && look.pageSize > 0 ? 3 : 1);
        }
    }
}

}  // namespace
