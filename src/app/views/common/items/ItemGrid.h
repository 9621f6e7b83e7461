#pragma once

#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/PendingTap.h"
#include "engine/widgets/ScrollView.h"

struct ItemGridLook {
    int columns = 5;
    /// The distance from cell to cell, which includes a gap. The cells are scaled to it.
    float pitch = 83;
    /// Cells to a page, such as 16 or 36, for pages that are swiped sideways; 0 for one grid that scrolls
    /// down.
    int pageSize = 0;
    /// For a grid that scrolls down: where set, the cells are that much smaller than the pitch and stand from
    /// the left edge, with a gap above the first row and below the last, so that the content is
    /// columns × pitch − gap wide and rows × pitch + gap high. The grid should then be as wide.
    float gap = 0;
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
    /// Replaces the cell's glow by that entry of `ITEM_EFFECT`; one without an entry removes it.
    std::optional<int> glow;
};

/// A grid of item cells with a selection frame: the bag, a warehouse, a store, a hero's bag. It scrolls down,
/// or turns pages. Each cell shows a position, which is its own number unless `setCellPositions` maps it;
/// positions count from 0. It asks for a cell when that first comes into sight, so it opens equally fast at
/// any length.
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
    /// With this handler a tap waits in a `PendingTap`: a single tap is reported only when no second one has
    /// followed in half a second, and only while the position still holds the same item.
    void onItemDoubleTapped(ItemCallback callback) { doubleTapped_ = std::move(callback); }
    /// Lets the grid's taps wait in the screen's `PendingTap`, as grid `grid`, keyed by position.
    void shareTaps(const Ref<PendingTap>& taps, int grid);
    void onLockedTapped(Callback<void(int pos)> callback) { lockedTapped_ = std::move(callback); }
    /// Hears the page in sight change, however it was turned.
    void onPageShown(Callback<void(int page)> callback) { pageShown_ = std::move(callback); }

    /// Sets the number of cells, and asks for them again. The scroll offset stays, as far as it can.
    void reloadData(int count);
    int getCellCount() const { return static_cast<int>(slots_.size()); }
    /// Cell `i` shows position `positions[i]`; cells beyond the list show their own number. The cells are
    /// asked for again.
    void setCellPositions(std::vector<int> positions);
    int positionOfCell(int cell) const;
    /// The cell that shows the position, or -1.
    int cellOfPosition(int pos) const;
    /// The cell of a position is updated in place, and a cell that has become empty loses the selection.
    void updateCell(int pos);
    void updateCells();

    /// The node of a position's cell, named "cell_" and the position: for a guide or a mark. Null outside the
    /// grid.
    Node* cellAt(int pos);
    /// The item drawn in a position's cell, for a mark; null while that cell has not come into sight or shows
    /// no item. Builds nothing.
    ItemBriefInfoView* shownItem(int pos) const;
    /// A position outside the grid selects nothing.
    void select(int pos);
    std::optional<int> getSelected() const;
    /// Brings the position's row to the top, or turns to its page.
    void scrollToCell(int pos);

    int getPageCount() const;
    /// The page in sight, from 0; 0 for a grid without pages.
    int getCurrentPage() const;
    void scrollToPage(int page, double seconds = 0);

protected:
    void onOffsetChanged() override;
    void onDragEnded(Vec2 velocity) override;
    bool wheelTurned(Vec2 notches) override;

private:
    bool contains(int cell) const { return cell >= 0 && cell < getCellCount(); }
    bool isPaged() const { return look_.pageSize > 0; }
    bool hasGaps() const { return !isPaged() && look_.gap > 0; }
    int columns() const { return std::max(look_.columns, 1); }
    Vec2 centerOf(int cell) const;
    Node* slotOf(int cell);
    void fill(int cell);
    void showCellsInSight();
    void tap(int cell);

    ItemGridLook look_;
    /// Null for a cell that has not been in sight yet.
    std::vector<Ref<ItemFace>> slots_;
    std::vector<int> positions_;
    Callback<GridCell(int)> source_;
    ItemCallback tapped_, doubleTapped_;
    Callback<void(int)> lockedTapped_;
    Callback<void(int)> pageShown_;
    int shownPage_ = 0;
    /// A cell.
    std::optional<int> selected_;
    Ref<PendingTap> taps_;
    int tapGrid_ = 0;
};
