/*
 * Maps a scroll offset to a range of entries and keeps nodes for just those. reloadData first has
 * measure work out where each line starts, then showCellsInSight drops the cells out of range into
 * spare_ and places and fills the ones that came in. Scrolling repeats only the second half.
 * Positions are read from lineStarts_ and grid_, so changed settings take effect at the next
 * reload.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/layout/Attribute.h"

TableView::TableView(Size size, ScrollDirection direction) : ScrollView(size, direction) {}

void TableView::setCellTemplate(Ref<Node> cell) {
    // Cells of the former kind must not be reused, so the spare ones go as well as the shown.
    dropCells();
    if (cell) cell->removeFromParent();
    template_ = std::move(cell);
}

void TableView::setCellFactory(Callback<Ref<Node>()> factory) {
    dropCells();
    factory_ = std::move(factory);
}

Size TableView::getCellSize() const {
    return cellSize_ == Size() && template_ ? template_->getBoundingBox().size : cellSize_;
}

void TableView::setColumns(int columns) {
    columns_ = std::max(columns, 1);
}

void TableView::reloadData(int count) {
    count_ = std::max(count, 0);
    measure();
    showCellsInSight(true);
}

void TableView::updateCellAtIndex(int index) {
    if (const Ref<Node> cell = cellAtIndex(index)) fill_(*cell, index);
}

void TableView::updateVisibleCells() {
    showCellsInSight(true);
}

Node* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(shown_, index, &Shown::index);
    return found == shown_.end() ? nullptr : found->cell.get();
}

void TableView::scrollToCell(int index, double seconds) {
    if (index < 0 || index >= count_) return;
    const float start = lineStarts_[index / grid_.columns];
    scrollTo({start, start}, seconds);
}

void TableView::revealCell(int index, double seconds) {
    if (index >= 0 && index < count_) reveal(cellBox(index), seconds);
}

bool TableView::configure(const Attribute& attribute) {
    if (attribute.is("cell-size"))
        setCellSize(attribute.size());
    else if (attribute.is("gap"))
        setCellGap(attribute.number());
    else if (attribute.is("columns"))
        setColumns(attribute.integer());
    else
        return ScrollView::configure(attribute);
    return true;
}

Ref<Node> TableView::cloneSelf() const {
    return make<TableView>(*this);
}

void TableView::onCloned(const Node& source) {
    ScrollView::onCloned(source);
    if (count_ == 0) return;
    // The copied children include the source's cells, but shown_ starts empty in a copy and would
    // never reuse or remove them. The clone starts without entries and needs its own reloadData.
    removeAllChildren();
    reloadData(0);
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    if (count_ > 0) reloadData();
}

void TableView::onOffsetChanged() {
    // While measure sets the inner size, the offset may change; reloadData shows the cells right
    // afterwards.
    if (!measuring_) showCellsInSight(false);
}

void TableView::onContentTapped(Vec2 point) {
    const auto hit = std::ranges::find_if(
        shown_, [&](const Shown& shown) { return cellBox(shown.index).contains(point); });
    if (hit != shown_.end()) touched_(hit->index);
}

void TableView::dropCells() {
    // The list is emptied before any node is removed, so whatever a removal sets off finds no
    // stale cells in it.
    for (const Shown& shown : std::exchange<std::vector<Shown>>(shown_, {})) shown.cell->removeFromParent();
    spare_.clear();
}

void TableView::measure() {
    const Size cell = getCellSize();
    const Size view = getContentSize();
    const float breadth = isHorizontal() ? cell.height : cell.width;
    const float viewBreadth = isHorizontal() ? view.height : view.width;
    // What each column gets when they fill the view: 320 wide with 3 columns and a gap of 10 gives
    // 330 / 3 - 10 = 100. A single column always takes this, several only if the cell has no
    // breadth of its own.
    const float share = (viewBreadth + gap_) / static_cast<float>(columns_) - gap_;
    grid_ = {.columns = columns_, .gap = gap_, .breadth = columns_ > 1 && breadth > 0 ? breadth : share};

    lineStarts_.assign(1, 0);
    for (int index = 0; index < count_; index += columns_) {
        // Asked once a line, for its first entry, so cells side by side share that length.
        const float length = cellLength_ ? cellLength_(index) : isHorizontal() ? cell.width : cell.height;
        // Three lines of 50 with a gap of 10 give the starts 0, 60, 120 and 180; the content is
        // then 170 long, without the last gap.
        lineStarts_.push_back(lineStarts_.back() + std::max(length, 1.0f) + gap_);
    }

    const float length = lineStarts_.back() - gap_;
    measuring_ = true;
    setInnerContainerSize(isHorizontal() ? Size(length, 0) : Size(0, length));
    measuring_ = false;
}

int TableView::lineAt(float distance) const {
    const auto after = std::upper_bound(lineStarts_.begin() + 1, lineStarts_.end() - 1, distance);
    return static_cast<int>(after - lineStarts_.begin()) - 1;
}

Rect TableView::cellBox(int index) const {
    const int line = index / grid_.columns;
    const float start = lineStarts_[line];
    const float length = lineStarts_[line + 1] - start - grid_.gap;

    const Size inner = getInnerContainerSize();
    const float pitch = grid_.breadth + grid_.gap;
    // Room left beside the columns, halved to centre them: two columns of 100 with a gap of 10 in
    // 320 leave 110, so the first starts at 55. Columns too broad for the view start at the edge.
    const float slack = (isHorizontal() ? inner.height : inner.width) + grid_.gap - grid_.columns * pitch;
    const float across = std::max(slack / 2, 0.0f) + static_cast<float>(index % grid_.columns) * pitch;
    if (isHorizontal()) return {{start, inner.height - across - grid_.breadth}, {length, grid_.breadth}};
    // Heights count upwards from the bottom, so the distance from the top is taken off the inner
    // height.
    return {{across, inner.height - start - length}, {grid_.breadth, length}};
}

Ref<Node> TableView::takeCell() {
    if (!spare_.empty()) {
        Ref<Node> cell = std::move(spare_.back());
        spare_.pop_back();
        return cell;
    }
    Ref<Node> cell = factory_ ? factory_() : template_ ? template_->clone() : nullptr;
    if (!cell) return make<Node>();
    cell->setVisible(true);
    return cell;
}

void TableView::showCell(int index) {
    Ref<Node> cell = cellAtIndex(index);
    if (!cell) {
        cell = takeCell();
        // Listed before it is filled, so that cellAtIndex finds it from within the callback.
        shown_.push_back({index, cell});
    }
    const Rect box = cellBox(index);
    // Otherwise a cell keeps its own size and is only centred in its box.
    if (cellLength_ || cell->getContentSize() == Size()) cell->setContentSize(box.size);
    if (!cell->getParent()) addChild(cell, index);
    centerAt(*cell, box.center());
    fill_(*cell, index);
}

void TableView::showCellsInSight(bool refill) {
    int first = 0;
    int end = 0;
    if (count_ > 0) {
        const float start = isHorizontal() ? getScrollOffset().x : getScrollOffset().y;
        const float view = isHorizontal() ? getContentSize().width : getContentSize().height;
        first = lineAt(start) * grid_.columns;
        // Looks just short of the far edge, so a line that starts exactly there gets no cell. The
        // end may pass the count when the last line is not full.
        end = (lineAt(std::nextafter(start + view, start)) + 1) * grid_.columns;
    }

    // Collected first and removed later, so that removing a node cannot disturb shown_ while it is
    // being walked.
    std::vector<Ref<Node>> leaving;
    std::erase_if(shown_, [&](const Shown& shown) {
        const bool leaves = shown.index < first || shown.index >= std::min(end, count_);
        if (leaves) leaving.push_back(shown.cell);
        return leaves;
    });
    // Leaving the scene ends the timers and actions that a cell ran for its former entry.
    for (const Ref<Node>& cell : leaving) {
        cell->removeFromParent();
        spare_.push_back(cell);
    }

    // The count is read each time, since filling a cell may reload the table.
    for (int index = first; index < std::min(end, count_); ++index) {
        // Plain scrolling fills only the cells that came into sight; the rest keep their contents.
        if (refill || !cellAtIndex(index)) showCell(index);
    }
}
