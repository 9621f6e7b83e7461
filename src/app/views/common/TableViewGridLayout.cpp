/*
 * Builds a table whose holders each carry a clone of a background and of a cell, and leaves their
 * content to callbacks. Table rows count from 0 while callers see indexes from 1, possibly running
 * upwards, and `indexAt` alone converts between them. Filling, forced updates and selection all
 * end in `refreshCell`, which stores the index as the tag of both nodes. The tags therefore tell
 * which entry a recycled holder showed last, and which indexes are in sight before a reload.
 */
#include "app/views/common/TableViewGridLayout.h"

#include <algorithm>

#include "engine/layout/Layout.h"

namespace {

// Takes the named node out of its layout, to serve as a model that is cloned for each holder. The
// new name is what `refreshCell` later finds the clone by, whatever the layout called it. Null
// when the path is empty or the layout or node is missing.
Ref<Node> loadTemplate(const TableViewGridLayout::Template& source, const char* name) {
    if (source.path.empty() || !hasLayout(source.path)) return nullptr;
    const Ref<Node> layout = loadLayout(source.path);
    const Ref<Node> model = layout->getChildByName(source.rootName);
    if (!model) return nullptr;
    model->removeFromParent();
    model->setTouchEnabled(false);
    model->setName(name);
    return model;
}

}  // namespace

TableViewGridLayout::TableViewGridLayout(const Config& config, const Template& cell, Callbacks callbacks,
                                         const Template& grid)
    : cellModel_(loadTemplate(cell, "cell")),
      gridModel_(loadTemplate(grid, "cellGrid")),
      callbacks_(std::move(callbacks)),
      bottomUp_(config.fillsBottomUp && config.dir == ScrollDirection::Vertical),
      fewRowsShareThePage_(config.fewRowsShareThePage && config.dir == ScrollDirection::Vertical),
      pageSize_(config.size) {
    // Returning here leaves `tableView_` null, which is why the public methods that use the table
    // test it first.
    if (!cellModel_ || !gridModel_ || !callbacks_.getCells || !callbacks_.refresh) return;
    const Size cellSize = cellModel_->getContentSize();
    // Only whole cells count: a page of 500 with cells of 120 gives 4. A cell of no height leaves
    // the count at 0, which avoids a division by zero.
    if (cellSize.height > 0) maxCellCountInPage_ = static_cast<int>(config.size.height / cellSize.height);

    setContentSize(config.size);
    tableView_ = add<TableView>(config.size, config.dir);
    tableView_->setBounceEnabled(false);
    tableView_->setCellSize(cellSize);
    tableView_->setCellFactory(guarded(&TableViewGridLayout::makeCell));
    tableView_->onFillCell(guarded([this](Node& holder, int row) { refreshCell(holder, row, true); }));
    tableView_->onCellTouched(guarded(&TableViewGridLayout::select));
}

void TableViewGridLayout::reloadData() {
    if (!tableView_) return;
    const Vec2 fromBottom = tableView_->getInnerContainerPosition();
    const int cells = callbacks_.getCells();
    if (fewRowsShareThePage_) {
        const Size cell = cellModel_->getContentSize();
        // With a page of 500 and cells of 100, two entries become rows of 250 each, while five or
        // more keep 100. Testing for more than zero entries also guards the division below.
        const bool few = cells > 0 && cells < maxCellCountInPage_;
        tableView_->setCellSize(
            {cell.width, few ? pageSize_.height / static_cast<float>(cells) : cell.height});
        tableView_->reloadData(cells);
        return;
    }
    // Rows beyond the entries pad the page with backgrounds: 3 entries on a page of 5 make 5 rows,
    // and `refresh` is called for indexes 4 and 5 too, where it must hide the cell.
    tableView_->reloadData(std::max(cells, maxCellCountInPage_));
    if (bottomUp_) tableView_->setInnerContainerPosition(fromBottom);
}

void TableViewGridLayout::addCellAtIndex(int index) {
    // An entry put at or before the selected one pushes it on: with 3 selected, an insertion at 3
    // makes it 4.
    if (selIndex_ != kNoSelection && index <= selIndex_) ++selIndex_;
    reloadData();
}

void TableViewGridLayout::removeCellAtIndex(int index) {
    if (index == selIndex_)
        selIndex_ = kNoSelection;
    else if (index < selIndex_)
        --selIndex_;
    reloadAndUpdate(index, false);
}

void TableViewGridLayout::reloadAndUpdate(int index, bool adding) {
    if (!tableView_) return;
    // The highest index in sight has to be read from the tags before the reload, which fills the
    // holders anew.
    int64_t lastInSight = 0;
    for (const Ref<Node>& holder : tableView_->getChildren()) {
        lastInSight = std::max(lastInSight, holder->find("cell").getTag());
    }
    reloadData();
    if (!adding || lastInSight > index) return;
    const Size cell = cellModel_->getContentSize();
    tableView_->scrollTo(tableView_->getScrollOffset() +
                         Vec2(cell.width, bottomUp_ ? -cell.height : cell.height));
}

void TableViewGridLayout::updateAllCells(bool force) {
    if (!tableView_) return;
    for (int row = 0; row < tableView_->getCellCount(); ++row) {
        if (const Ref<Node> holder = tableView_->cellAtIndex(row)) refreshCell(*holder, row, force);
    }
}

int TableViewGridLayout::indexAt(int row) const {
    // With 5 rows, row 0 is index 5 when filling from the bottom and index 1 otherwise. The row
    // count includes the padding, so index 1 stays on the lowest row.
    return bottomUp_ ? tableView_->getCellCount() - row : row + 1;
}

Ref<Node> TableViewGridLayout::makeCell() const {
    auto holder = make<Node>();
    holder->setContentSize(cellModel_->getContentSize());
    for (const Ref<Node>& model : {gridModel_, cellModel_}) holder->addChild(model->clone()).centerInParent();
    return holder;
}

void TableViewGridLayout::refreshCell(Node& holder, int row, bool force) {
    Node& cell = holder.find("cell");
    Node& grid = holder.find("cellGrid");
    if (const Size size = tableView_->getCellSize(); holder.getContentSize() != size) {
        // The table placed the holder by its former size; it keeps that middle.
        const Vec2 middle = holder.getBoundingBox().center();
        holder.setContentSize(size);
        holder.setPosition(holder.getPosition() + middle - holder.getBoundingBox().center());
        for (Node* part : {&grid, &cell}) {
            part->setContentSize({part->getContentSize().width, size.height});
            part->centerInParent();
        }
        force = true;
    }
    // A holder reused for another entry still bears the former index, so it gets a full redraw
    // even when the caller did not force one.
    const bool moved = cell.getTag() != indexAt(row);
    cell.setTag(indexAt(row));
    grid.setTag(indexAt(row));
    callbacks_.refresh(cell, grid, force || moved, selIndex_);
}

void TableViewGridLayout::select(int row) {
    const Ref<Node> cell = tableView_->cellAtIndex(row)->find("cell");
    // Padding rows have a hidden cell, so a tap on them neither selects nor calls `hit`.
    if (!callbacks_.hit || !cell->isVisible()) return;
    // The selection is set before `hit`, so that the callback already reads the new one from
    // `getSelectedIndex`. The update afterwards lets `refresh` redraw the mark on both the old and
    // the new cell.
    selIndex_ = indexAt(row);
    callbacks_.hit(*cell);
    updateAllCells();
}
