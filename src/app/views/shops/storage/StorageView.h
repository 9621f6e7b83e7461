#pragma once

#include "app/views/shops/storage/StorageLocks.h"
#include "app/views/stage/Window.h"

class ItemGrid;
class ItemInfo;
class PendingTap;
class SM_IntValueChanged;
struct GridCell;

/// The personal warehouse: the bag's grid beside the warehouse's. A double tap moves a piece to the other
/// side, a single tap shows it with one button that does the same; a cell that ingots open asks the server
/// for five more. Two buttons tidy the bag (through the server) and the warehouse. Add it with
/// `UIRootView::addStorageView`; each such call adds one more.
class StorageView : public Window {
public:
    static constexpr int kColumns = 5;
    static constexpr float kPitch = 74;
    static constexpr int kBagGrid = 1, kStorageGrid = 2;

    StorageView();

    /// Deposits a bag piece, or takes a warehouse piece out, unless the other side is full.
    static void doAction_popOrpush(const ItemInfo& item, bool isBagItem);

protected:
    void onOpen() override;

private:
    void buildGrids();
    void listen();
    void updateStoragePageCapacity();
    GridCell bagCell(int pos) const;
    GridCell storageCell(int pos) const;
    void singleHitStorageorBag(const Ref<ItemInfo>& item, bool isBagItem) const;
    void onIntValue(const SM_IntValueChanged& change);
    void onStorageTidyUpButtonClicked();
    void refreshTidyButtons();

    Ref<ItemGrid> bag_;
    Ref<ItemGrid> storage_;
    Ref<PendingTap> taps_;
    StorageLocks locks_;
    int storageCells_ = 0;
};
