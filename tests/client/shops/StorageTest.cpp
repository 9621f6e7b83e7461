/*
 * Checks which lock each closed warehouse cell shows, and drives the warehouse beside the bag by
 * taps. The first test builds StorageLocks directly from a config; the others open the view
 * through the fixture, move pieces between the two grids and compare the player's item lists with
 * the requests sent. Pieces are followed by their recog ID, because a position changes with a move
 * or a tidy. Taps need a wait after them: a single tap takes effect only once no second tap has
 * followed.
 */
#include <fmt/core.h>

#include "app/views/shops/storage/StorageLocks.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr int kBoots = 27308, kWizardStaff = 26311, kHeroPiece = 8300;
constexpr const char* kExtend = "MODULE_ID_EXTEND_CAPACITY REQ_STORAGE_EXTEND";

class Storage : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }

    /// Opens the warehouse from the bag, with the bag tidied and the warehouse sorted.
    void openWarehouse() {
        goTo("storage/warehouse");
        // Lets the requests made by opening go out before they are forgotten, so that a test
        // counts just those it causes itself.
        wait(0.5);
        forgetSent();
    }
    /// The bag cell of a piece given now, by its kind.
    int bagPosOf(int itemID) {
        // Looks the kind up first and then the position of that very piece, so the result is -1
        // when the bag holds none. Call it after openWarehouse(), as tidying moves pieces.
        const Ref<ItemInfo> item = player().getBagItemInfoWithItemID(itemID);
        return item ? player().getBagItemList().getItemPosWithRecogID(item->getRecogID()) : -1;
    }
    std::string bagCell(int pos) { return fmt::format("scroll_bag/cell_{}", pos); }
    std::string storageCell(int pos) { return fmt::format("scroll_storage/cell_{}", pos); }
    /// Moves the piece of a cell to the other side, as a double tap does.
    void moveAcross(const std::string& cell) {
        // No wait stands between the taps, or they would count as two single ones. The wait
        // afterwards leaves time for the move to be answered.
        tap(cell);
        tap(cell);
        wait(0.7);
    }
};

TEST(StorageLocks, LevelRowsThenVipRowsThenIngotCellsUpToTheLastCell) {
    const Json config = Json::parse(R"({
        "LevelExtendMaxNum": 20, "LevelExtend": [{"Lv": 50, "Num": 10}, {"Lv": 60, "Num": 10}],
        "VipExtendMaxNum": 10, "VipExtend": [{"Lv": 3, "Num": 10}]})");
    // 40 cells are open of 100, for a player of level 55 and vip 1. The level 50 row is already
    // reached, so cells 40 to 49 wait for level 60, 50 to 59 for vip 3, and 60 to 99 for ingots.
    const StorageLocks locks(config, 40, 100, 55, 1);
    EXPECT_EQ(locks.kindAt(39), StorageLock::None);
    EXPECT_EQ(locks.kindAt(40), StorageLock::Level);
    EXPECT_EQ(locks.labelAt(49), "60级\n解锁");
    EXPECT_EQ(locks.labelAt(50), "vip3\n解锁");
    EXPECT_EQ(locks.kindAt(59), StorageLock::VipLevel);
    EXPECT_EQ(locks.kindAt(60), StorageLock::YB);
    EXPECT_EQ(locks.labelAt(60), "");
    EXPECT_EQ(locks.kindAt(99), StorageLock::YB);
    EXPECT_EQ(locks.kindAt(100), StorageLock::None);

    // Without a count of level cells no level row is drawn, and rows beyond the last cell are cut.
    Json noLevels = config.clone();
    // With no level cells the vip row moves down to cell 40, and the last cell cuts it after 44.
    noLevels.set("LevelExtendMaxNum", 0);
    const StorageLocks cut(noLevels, 40, 45, 1, 0);
    EXPECT_EQ(cut.labelAt(40), "vip3\n解锁");
    EXPECT_EQ(cut.kindAt(44), StorageLock::VipLevel);
    EXPECT_EQ(cut.kindAt(45), StorageLock::None);
    // A null config has no rows, which leaves the closed cells to ingots.
    EXPECT_EQ(StorageLocks(Json(), 0, 3, 1, 0).kindAt(2), StorageLock::YB);
}

TEST_F(Storage, ADoubleTapMovesAPieceEachWayAndShowsNoDetails) {
    give(kBoots);
    openWarehouse();
    const int pos = bagPosOf(kBoots);
    ASSERT_GE(pos, 0);
    const int64_t recogID = player().getBagItemInfoWithPos(pos)->getRecogID();
    tap(bagCell(pos));
    tap(bagCell(pos));
    wait(0.7);
    ASSERT_EQ(sent("CM_STORAGEITEM_ADD").size(), 1u);
    EXPECT_EQ(sent("CM_STORAGEITEM_ADD")[0]["ItemRecogID"], recogID);
    EXPECT_FALSE(isShown("item_detail"));
    ASSERT_TRUE(player().getStorageItemList().getItemInfoWithRecogID(recogID));

    // The piece's place in the warehouse is unrelated to its place in the bag, so it is looked up
    // anew.
    const int stored = player().getStorageItemList().getItemPosWithRecogID(recogID);
    tap(storageCell(stored));
    tap(storageCell(stored));
    wait(0.7);
    EXPECT_EQ(sent("CM_STORAGEITEM_DEL").size(), 1u);
    EXPECT_TRUE(player().getBagItemInfoWithRecogID(recogID));
    EXPECT_FALSE(isShown("item_detail"));
}

TEST_F(Storage, TapsOnTheSamePositionOfTheTwoGridsAreTwoCells) {
    openWarehouse();
    // Both cells must hold a piece; an empty one would end the waiting tap instead of starting
    // another.
    ASSERT_TRUE(player().getBagItemInfoWithPos(3));
    ASSERT_TRUE(player().getStorageItemInfoWithPos(3));
    tap(bagCell(3));
    tap(storageCell(3));
    // After 0.3 seconds the tap still waits for a second one; after 0.6 the detail of the
    // warehouse piece opens, the one tapped last.
    wait(0.3);
    EXPECT_FALSE(showsText("取  出"));
    wait(0.3);
    EXPECT_TRUE(showsText("取  出"));
    EXPECT_FALSE(showsText("寄  存"));
    EXPECT_TRUE(sent("CM_STORAGEITEM_ADD").empty());
    EXPECT_TRUE(sent("CM_STORAGEITEM_DEL").empty());

    // The detail's button moves the piece as a double tap does.
    const int64_t recogID = player().getStorageItemInfoWithPos(3)->getRecogID();
    tapText("取  出");
    wait(0.5);
    EXPECT_TRUE(player().getBagItemInfoWithRecogID(recogID));

    // An empty cell ends a waiting tap.
    ASSERT_FALSE(player().getStorageItemInfoWithPos(20));
    // The tap on the bag piece would open its detail on its own; the empty cell that follows
    // withdraws it.
    tap(bagCell(0));
    tap(storageCell(20));
    wait(0.7);
    EXPECT_FALSE(showsText("寄  存"));
}

TEST_F(Storage, AFullSideRefusesWithAHintAndSendsNothing) {
    give(kBoots);
    openWarehouse();
    // Sets the capacity to the number of pieces stored, which makes the warehouse full without
    // filling it.
    server(fmt::format(R"({{"attr": {{"INTVALUE_STORE_SPACE": {}}}}})",
                       player().getStorageItemList().getItemCount()));
    const int pos = bagPosOf(kBoots);
    tap(bagCell(pos));
    wait(0.6);
    tapText("寄  存");
    wait(1);
    EXPECT_TRUE(showsText("仓库已满，请清理后再操作。"));
    EXPECT_FALSE(isShown("item_detail"));
    // The detail's button was refused above; the double tap is the second way in and must be
    // refused as well.
    tap(bagCell(pos));
    tap(bagCell(pos));
    EXPECT_TRUE(sent("CM_STORAGEITEM_ADD").empty());
}

TEST_F(Storage, EveryIngotCellAsksForMoreAndLevelCellsDoNot) {
    openWarehouse();
    const int open = player().getStorageCapacity();
    drag("scroll_storage", {0, 1200});
    // Two different ingot cells give two requests, so the second is not swallowed as half of a
    // double tap. Capacity ends 10 higher in all.
    tap(storageCell(99));
    tap(storageCell(95));
    EXPECT_EQ(sent(kExtend).size(), 2u);
    EXPECT_EQ(player().getStorageCapacity(), open + 10);
    forgetSent();
    drag("scroll_storage", {0, -300});
    // The first cell still closed has moved up by the 10 just opened, and it belongs to a level
    // row.
    ASSERT_EQ(text(storageCell(open + 10) + "/lab_lock"), "80级\n解锁");
    tap(storageCell(open + 10));
    EXPECT_TRUE(sent(kExtend).empty());
}

TEST_F(Storage, OnlyPiecesForAnotherJobOrSexCarryTheMarkNeverHeroPieces) {
    give(kWizardStaff);
    give(kHeroPiece);
    give(kBoots);
    openWarehouse();
    EXPECT_TRUE(isShown(bagCell(bagPosOf(kWizardStaff)) + "/img_prohibit"));
    EXPECT_FALSE(isShown(bagCell(bagPosOf(kHeroPiece)) + "/img_prohibit"));
    EXPECT_FALSE(isShown(bagCell(bagPosOf(kBoots)) + "/img_prohibit"));
}

TEST_F(Storage, EachTidyButtonIsOfferedWhileItsSideHoldsSomething) {
    openWarehouse();
    // These references are held across the moves below, so the checks read the same two buttons
    // throughout.
    const auto& bagTidy = find<Button>("panel_bag/btn_TidyUp");
    const auto& storageTidy = find<Button>("panel_storage/btn_TidyUp");
    ASSERT_TRUE(bagTidy.isEnabled() && storageTidy.isEnabled());
    const auto emptyBag = [this] {
        for (const Ref<ItemInfo>& item : player().getBagItemList().getAllItemInfoVec())
            server(fmt::format(R"({{"take": [{{"recog": {}, "count": {}}}]}})", item->getRecogID(),
                               item->getPileCount()));
    };
    // All taken out of the warehouse into a bag with room for it: nothing is left there to sort.
    emptyBag();
    for (int pos = 0; pos < player().getStorageCapacity(); ++pos) {
        if (player().getStorageItemInfoWithPos(pos)) moveAcross(storageCell(pos));
    }
    ASSERT_EQ(player().getStorageItemList().getItemCount(), 0);
    EXPECT_FALSE(storageTidy.isEnabled());
    EXPECT_TRUE(bagTidy.isEnabled());
    // The bag emptied as well, bar one piece that goes into the warehouse.
    emptyBag();
    give(kBoots);
    moveAcross(bagCell(bagPosOf(kBoots)));
    ASSERT_EQ(player().getBagItemList().getItemCount(), 0);
    EXPECT_FALSE(bagTidy.isEnabled());
    EXPECT_TRUE(storageTidy.isEnabled());
}

TEST_F(Storage, WithoutItsRulesTheWarehouseAsksAndBuildsOnTheirArrival) {
    // An empty rule set replaces the one that came on entering, so the view has to ask when it
    // opens. The cells then appear once the answer is in.
    push("MODULE_ID_EXTEND_CAPACITY QUERY_STORAGE_EXTENDCONFIG", R"({})");
    forgetSent();
    goTo("storage/warehouse");
    EXPECT_EQ(sent("MODULE_ID_EXTEND_CAPACITY QUERY_STORAGE_EXTENDCONFIG").size(), 1u);
    EXPECT_TRUE(isShown(storageCell(0)));
}

}  // namespace
