/*
 * Lays out item cells in a scrolling or paged view and builds a slot only when it comes into sight
 * or is asked for. Content comes from the source callback by position, while slots and the
 * selection are kept by cell; two lookups translate between them. The source is set first, then
 * reloadData fixes the count and sizes, and each change of offset builds the slots newly in sight.
 * A tap asks the source again and reports the item directly or through a PendingTap.
 */
#include "app/views/common/items/ItemGrid.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"

namespace {

constexpr int kMaxCells = 5000;
constexpr float kNaturalPitch = ItemGridLook{}.pitch;
constexpr double kTurnSeconds = 0.3;
/// A swipe turns the page when it covers this share of it, or ends faster than this many points a second.
constexpr float kTurningShare = 0.25f;
constexpr float kTurningSpeed = 300;
constexpr int kItemZOrder = 1, kSelectionZOrder = 3;

// Slots are reused, so each mark is set on every fill, shown or hidden. Padlock and lock text
// exclude each other.
void fillSlot(ItemFace& slot, const GridCell& cell) {
    slot.show("background", !cell.item);
    slot.show("img_lock", cell.locked && cell.lockText.empty());
    if (auto* label = slot.show<Label>("lab_lock", cell.locked && !cell.lockText.empty())) {
        label->setString(cell.lockText);
    }
    slot.show("img_prohibit", cell.item && cell.marksUnusable && ItemGrid::isUnusable(*cell.item));
    if (!cell.item) return slot.removeChildByTag(ItemGrid::kItemCellTag);

    ItemBriefInfo info = cell.info ? *cell.info : ItemBriefInfo::inBag(cell.item);
    auto* shown = dynamic_cast<ItemBriefInfoView*>(slot.getChildByTag(ItemGrid::kItemCellTag));
    if (shown && shown->info().style == info.style) {
        shown->update(std::move(info));
    } else {
        slot.removeChildByTag(ItemGrid::kItemCellTag);
        shown = &slot.addChild(make<ItemBriefInfoView>(std::move(info)), kItemZOrder, ItemGrid::kItemCellTag);
        shown->centerInParent();
    }
    if (cell.glow) shown->updateItemEffectNew(*cell.glow);
}

int ceilDiv(int count, int by) {
    // 17 cells in rows of 5 need (17 + 4) / 5 = 4 rows.
    return by > 0 ? (count + by - 1) / by : 0;
}

}  // namespace

ItemGrid& ItemGrid::in(Node& holder, ItemGridLook look) {
    return holder.add<ItemGrid>(holder.getContentSize(), look);
}

bool ItemGrid::isUnusable(const ItemInfo& item) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return !item.suits(player.getCareer(), player.getSex()) ||
           item.getRace() == TItemRace::ITEM_RACE_HEROEQUIP ||
           item.checkCtrlFlag(CtrlFlag::ITEMFLAG_ONLY_HERO);
}

// The base is built before look_, so the direction is read from the parameter and not through
// isPaged().
ItemGrid::ItemGrid(Size size, ItemGridLook look)
    : ScrollView(size, look.pageSize > 0 ? ScrollDirection::Horizontal : ScrollDirection::Vertical),
      look_(look) {
    setScrollBarEnabled(false);
}

void ItemGrid::shareTaps(const Ref<PendingTap>& taps, int grid) {
    taps_ = taps;
    tapGrid_ = grid;
}

void ItemGrid::reloadData(int count) {
    count = std::clamp(count, 0, kMaxCells);
    // Runs before the slots shrink, since select still reads the old selection's slot. Without a
    // selection the comparison is false, even for a count of 0.
    if (selected_ >= count) select(-1);
    for (int cell = count; cell < getCellCount(); ++cell) {
        if (slots_[cell]) slots_[cell]->removeFromParent();
    }
    slots_.resize(count);
    updateCells();

    const Size view = getContentSize();
    if (isPaged()) {
        setInnerContainerSize({static_cast<float>(getPageCount()) * view.width, view.height});
    } else {
        const auto rows = static_cast<float>(ceilDiv(count, columns()));
        // With 5 columns, pitch 83 and gap 3 the content is 412 wide; two rows make it 169 high.
        const float width = hasGaps() ? static_cast<float>(columns()) * look_.pitch - look_.gap : view.width;
        setInnerContainerSize({width, rows * look_.pitch + look_.gap});
    }
    // A grid that scrolls down places its cells from the inner height, so a new row count moves
    // the old cells too: at pitch 83 without a gap, the first row's centre goes from 125 to 208
    // when the height grows from 166 to 249.
    for (int cell = 0; cell < count; ++cell) {
        if (slots_[cell]) slots_[cell]->setPosition(centerOf(cell));
    }
    showCellsInSight();
}

void ItemGrid::setCellPositions(std::vector<int> positions) {
    positions_ = std::move(positions);
    updateCells();
}

int ItemGrid::positionOfCell(int cell) const {
    return cell >= 0 && cell < static_cast<int>(positions_.size()) ? positions_[cell] : cell;
}

// With positions {2, 0}, position 2 is in cell 0, position 1 gives -1, and position 5 is in cell 5
// if the grid reaches that far. Of duplicates the first cell wins. A mapped cell is not checked
// against the cell count here.
int ItemGrid::cellOfPosition(int pos) const {
    const auto mapped = std::find(positions_.begin(), positions_.end(), pos);
    if (mapped != positions_.end()) return static_cast<int>(mapped - positions_.begin());
    // A cell beyond the list shows its own number.
    return pos >= static_cast<int>(positions_.size()) && contains(pos) ? pos : -1;
}

void ItemGrid::updateCell(int pos) {
    fill(cellOfPosition(pos));
}

void ItemGrid::updateCells() {
    for (int cell = 0; cell < getCellCount(); ++cell) fill(cell);
}

void ItemGrid::fill(int cell) {
    if (!contains(cell) || !slots_[cell]) return;
    const int pos = positionOfCell(cell);
    slots_[cell]->setName(fmt::format("cell_{}", pos));
    const GridCell content = source_(pos);
    fillSlot(*slots_[cell], content);
    if (!content.item && selected_ == cell) select(-1);
}

Node* ItemGrid::cellAt(int pos) {
    return slotOf(cellOfPosition(pos));
}

ItemBriefInfoView* ItemGrid::shownItem(int pos) const {
    const int cell = cellOfPosition(pos);
    if (!contains(cell) || !slots_[cell]) return nullptr;
    return dynamic_cast<ItemBriefInfoView*>(slots_[cell]->getChildByTag(kItemCellTag));
}

Node* ItemGrid::slotOf(int cell) {
    if (!contains(cell)) return nullptr;
    if (!slots_[cell]) {
        const auto slot = make<ItemFace>("common/items/GridSlot");
        slot->setAnchorPoint(Anchor::Center);
        // With a gap the slot becomes pitch minus gap wide; otherwise it scales against the
        // default pitch, so 124.5 / 83 gives 1.5.
        slot->setScale(hasGaps() ? (look_.pitch - look_.gap) / slot->getContentSize().width
                                 : look_.pitch / kNaturalPitch);
        slot->setPosition(centerOf(cell));
        // The handler keeps the cell, and tap looks up its position at that moment, after any
        // remapping.
        slot->onClick(guarded([this, cell] { tap(cell); }));
        // Stored before fill, which skips cells without a slot.
        slots_[cell] = addChild(slot);
        fill(cell);
    }
    return slots_[cell].get();
}

// The old selection is cleared first, so a position outside the grid, such as -1, just deselects.
// A cell that is not built yet gets its slot here, even out of sight.
void ItemGrid::select(int pos) {
    if (selected_ && slots_[*selected_]) slots_[*selected_]->removeChildByTag(kSelectionTag);
    selected_.reset();
    const int cell = cellOfPosition(pos);
    if (!slotOf(cell)) return;
    selected_ = cell;
    slots_[cell]->replaceAnimation("csb/Animation/beibaokuang/beibaokuang.csb", kSelectionZOrder,
                                   kSelectionTag);
}

std::optional<int> ItemGrid::getSelected() const {
    if (!selected_) return std::nullopt;
    return positionOfCell(*selected_);
}

void ItemGrid::scrollToCell(int pos) {
    const int cell = std::max(cellOfPosition(pos), 0);
    if (isPaged()) return scrollToPage(cell / look_.pageSize);
    const int row = cell / columns();
    scrollTo({0, static_cast<float>(row) * look_.pitch});
}

void ItemGrid::onOffsetChanged() {
    showCellsInSight();
    // shownPage_ starts at 0, so opening on the first page is not announced. It is stored before
    // the call, so a callback that turns the page is compared with the new value.
    if (const int page = getCurrentPage(); page != shownPage_) {
        shownPage_ = page;
        if (pageShown_) pageShown_(page);
    }
}

int ItemGrid::getPageCount() const {
    // An empty paged grid still counts one page, which keeps the upper bound of the page clamps
    // from falling below 0.
    return isPaged() ? std::max(ceilDiv(getCellCount(), look_.pageSize), 1) : 1;
}

int ItemGrid::getCurrentPage() const {
    const float width = getContentSize().width;
    if (!isPaged() || width <= 0) return 0;
    // Rounds to the nearer page: at width 500, offset 700 is 1.4 and gives page 1, while 750 gives
    // page 2.
    return std::clamp(static_cast<int>(std::round(getScrollOffset().x / width)), 0, getPageCount() - 1);
}

void ItemGrid::scrollToPage(int page, double seconds) {
    if (!isPaged()) return;
    const int to = std::clamp(page, 0, getPageCount() - 1);
    scrollTo({static_cast<float>(to) * getContentSize().width, 0}, seconds);
}

void ItemGrid::onDragEnded(Vec2 velocity) {
    const float width = getContentSize().width;
    if (!isPaged() || width <= 0) return;
    const float place = getScrollOffset().x / width;
    const int page = getCurrentPage();
    const float moved = place - static_cast<float>(page);
    // A fast swipe goes to the next page border in its direction: from place 1.3, a positive speed
    // leads to page 2 and a negative one to page 1. scrollToPage clamps at the ends.
    if (std::abs(velocity.x) > kTurningSpeed) {
        return scrollToPage(
            velocity.x > 0 ? static_cast<int>(std::ceil(place)) : static_cast<int>(std::floor(place)),
            kTurnSeconds);
    }
    scrollToPage(std::abs(moved) < kTurningShare ? page : page + (moved > 0 ? 1 : -1), kTurnSeconds);
}

bool ItemGrid::wheelTurned(Vec2 notches) {
    if (!isPaged()) return ScrollView::wheelTurned(notches);
    // Notches of {0, -1} give 1 and turn forward. On the last page that turn is clamped, yet the
    // call returns true.
    const float way = notches.x - notches.y;
    if (way == 0 || getPageCount() < 2 || !isScrollEnabled()) return false;
    scrollToPage(getCurrentPage() + (way > 0 ? 1 : -1), kTurnSeconds);
    return true;
}

Vec2 ItemGrid::centerOf(int cell) const {
    const float pitch = look_.pitch;
    const Size view = getContentSize();
    const int inPage = isPaged() ? cell % look_.pageSize : cell;
    const Vec2 place = Vec2{inPage % columns(), inPage / columns()} + Anchor::Center;
    const float gridWidth = static_cast<float>(columns()) * pitch;
    if (isPaged()) {
        const float rowsHeight = static_cast<float>(ceilDiv(look_.pageSize, columns())) * pitch;
        const int page = cell / look_.pageSize;
        // With 4 columns, 16 cells a page, pitch 83 and a view of 400 × 400, cell 21 is column 1,
        // row 1 of page 1: left is 434, top 366 and the centre (558, 242).
        const float left = static_cast<float>(page) * view.width + std::floor((view.width - gridWidth) / 2);
        const float top = std::ceil(view.height - (view.height - rowsHeight) / 2);
        return {std::floor(left + place.x * pitch), std::ceil(top - place.y * pitch)};
    }
    const Size inner = getInnerContainerSize();
    if (hasGaps()) {
        // At pitch 83 and gap 3, half is 40. Two rows in a height of 169 then have their centres
        // at 126 and 43, which leaves the gap of 3 below the last.
        const float half = (pitch - look_.gap) / 2;
        const int column = inPage % columns();
        const int row = inPage / columns();
        return {static_cast<float>(column) * pitch + half,
                inner.height - look_.gap - static_cast<float>(row) * pitch - half};
    }
    const float left = std::floor((inner.width - gridWidth) / 2);
    return {std::floor(left + place.x * pitch), std::ceil(inner.height - place.y * pitch)};
}

// Only adds slots; those that scroll out of sight stay until reloadData shrinks the grid.
void ItemGrid::showCellsInSight() {
    const Size view = getContentSize();
    if (isPaged()) {
        if (view.width <= 0) return;
        // An offset below 0 counts as 0. At width 500, offset 700 has pages 1 and 2 in sight,
        // offset 500 page 1 alone.
        const float left = std::max(getScrollOffset().x, 0.0f);
        const int first = static_cast<int>(left / view.width);
        const int end = static_cast<int>(std::ceil((left + view.width) / view.width));
        for (int cell = first * look_.pageSize; cell < std::min(end * look_.pageSize, getCellCount());
             ++cell) {
            slotOf(cell);
        }
        return;
    }
    if (look_.pitch <= 0) return;
    // At offset 100, view height 400 and pitch 83 without a gap, rows 1 to 6 are in sight: cells 5
    // to 34 with 5 columns.
    const float top = std::max(getScrollOffset().y, 0.0f);
    const int firstRow = static_cast<int>(top / look_.pitch);
    // A row is in sight once its top, a gap below the row above, has come up into the view.
    const int endRow = static_cast<int>(std::ceil((top + view.height - look_.gap) / look_.pitch));
    for (int cell = firstRow * columns(); cell < std::min(endRow * columns(), getCellCount()); ++cell)
        slotOf(cell);
}

void ItemGrid::tap(int cell) {
    const int pos = positionOfCell(cell);
    // Asked anew, so a tap acts on the present content and not on what the slot was last filled
    // with.
    const GridCell content = source_(pos);
    if (!content.item) {
        if (taps_) taps_->drop();
        if (content.locked) lockedTapped_(pos);
        return;
    }
    select(pos);
    if (!doubleTapped_) return tapped_(pos, content.item);
    if (!taps_) taps_ = make<PendingTap>(*this);
    const int64_t recogID = content.item->getRecogID();
    // The single tap compares recogID, so another ItemInfo object with the same ID still counts,
    // and the fresh one is reported. The double tap hands over the item captured here.
    taps_->tap(tapGrid_, pos, guarded([this, pos, recogID] {
                   const Ref<ItemInfo> item = source_(pos).item;
                   if (item && item->getRecogID() == recogID) tapped_(pos, item);
               }),
               guarded([this, pos, item = content.item] { doubleTapped_(pos, item); }));
}
