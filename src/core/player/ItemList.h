#pragma once

#include <vector>

#include "protocol/ItemInfo.h"

/// Owned items in numbered cells: the bag, the warehouse or a group store. Lookups give nothing, or -1, for
/// what is not there.
class ItemList {
public:
    using Items = std::vector<Ref<ItemInfo>>;

    /// Open cells.
    int getCapacity() const { return capacity_; }
    int getItemCount() const;
    bool isFull() const { return getItemCount() >= capacity_; }

    Ref<ItemInfo> getItemInfoWithPos(int pos) const;
    int getItemPosWithRecogID(int64_t recogID) const;
    Ref<ItemInfo> getItemInfoWithRecogID(int64_t recogID) const;
    /// The first stack.
    Ref<ItemInfo> getItemInfoWithItemID(int itemID) const;
    /// In the order of the cells.
    Items getAllItemInfoVec() const;
    Items getItemInfoVecWithItemID(int itemID) const;
    Items getItemInfoVecWithItemRace(TItemRace race) const;
    /// Pieces over all stacks; with `bound`, only those of that kind.
    int getItemTotalCnt(int itemID, std::optional<bool> bound = {}) const;

    void setCapacity(int64_t cells);
    /// Into the first free cell, or the cell that already holds that piece. Gives the cell.
    int add(Ref<ItemInfo> item);
    /// Null empties the cell.
    void put(int pos, Ref<ItemInfo> item) { cells_.at(pos) = std::move(item); }
    /// Closes the gaps and sorts: by race, and then the best first.
    void tidy();
    void clear() { cells_.clear(); }
    /// One past the last cell that ever held an item.
    int extent() const { return static_cast<int>(cells_.size()); }

private:
    Items cells_;
    int capacity_ = 0;
};
