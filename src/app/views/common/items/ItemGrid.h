#pragma once

#include "app/views/common/items/ItemBriefInfoView.h"
#include "engine/widgets/ScrollView.h"

struct ItemGridLook {
    int columns = 5;
    /// The distance from cell to cell, which includes a gap. The cells are scaled to it.
    float pitch = 83;
};

/// What one position of a grid holds.
struct GridCell {
    Ref<ItemInfo> item;
    /// In place of `ItemBriefInfo::inBag`.
    std::optional<ItemBriefInfo> info;
    /// Whether an item that the player cannot use carries the not-usable mark.
    bool marksUnusable = true;
    /// A locked cell shows its text, such as "40级\n解锁", or else a padlock.
    bool locked = false;
    std::string lockText;
};

/// A scrolling grid of item cells with a selection frame: the bag, a warehouse, a store. Positions count from
/// 0. It asks for a cell when that first comes into sight, so it opens equally fast at any length.
///
///     grid_ = ItemGrid::in(find("scroll_bag"));
///     grid_->onFillCell(guarded(&Bag::cellAt));
///     grid_->onItemTapped(guarded(&Bag::showMenu));
///     grid_->reloadData(capacity);
class ItemGrid : public ScrollView {
public:
    using ItemCallback = Callback<void(int pos, const Ref<ItemInfo>& item)>;
    static constexpr int kItemCellTag = 1000, kUnusableTag = 1001, kSelectionTag = 100;

    /// Adds a grid as large as `holder`, a plain node of a layout.
    static ItemGrid& in(Node& holder, ItemGridLook look = {});
    /// Not for the player's sex or career, or only for a hero.
    static bool isUnusable(const ItemInfo& item);

    ItemGrid(Size size, ItemGridLook look);

    void onFillCell(Callback<GridCell(int pos)> source) { source_ = std::move(source); }
    /// A tap on an item selects its cell and calls back.
    void onItemTapped(ItemCallback callback) { tapped_ = std::move(callback); }
    /// With this handler a single tap is reported only when no second one has followed in half a second.
    void onItemDoubleTapped(ItemCallback callback) { doubleTapped_ = std::move(callback); }
    void onLockedTapped(Callback<void(int pos)> callback) { lockedTapped_ = std::move(callback); }

    /// Sets the number of cells, and asks for them again. The scroll offset stays, as far as it can.
    void reloadData(int count);
    int getCellCount() const { return static_cast<int>(slots_.size()); }
    /// An item cell is updated in place, and a cell that has become empty loses the selection.
    void updateCell(int pos);
    void updateCells();

    /// The node of a position, named "cell_" and the position: for a guide or a mark. Null outside the grid.
    Node* cellAt(int pos);
    /// A position outside the grid selects nothing.
    void select(int pos);
    std::optional<int> getSelected() const { return selected_; }
    /// Brings the position's row to the top, as far as the grid scrolls.
    void scrollToCell(int pos);

protected:
    void onOffsetChanged() override { showCellsInSight(); }

private:
    bool contains(int pos) const { return pos >= 0 && pos < getCellCount(); }
    Vec2 centerOf(int pos) const;
    void showCellsInSight();
    void tap(int pos);

    ItemGridLook look_;
    /// Null for a cell that has not been in sight yet.
    std::vector<Ref<ItemFace>> slots_;
    Callback<GridCell(int)> source_;
    ItemCallback tapped_, doubleTapped_;
    Callback<void(int)> lockedTapped_;
    std::optional<int> selected_;
    /// Runs from a tap on the selected cell until it counts as a single one.
    Handle pendingTap_;
};
