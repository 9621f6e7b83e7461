#pragma once

#include "engine/widgets/ScrollView.h"

/// A list of any length that has nodes only for the cells in sight, and reuses them: `<table>`.
///
///     table.onFillCell(guarded([this](Node& cell, int index) { ... }));
///     table.reloadData(ranks_.size());
///
/// Cells are copies of a template, which in a layout is the table's one child. They run from the top or the
/// left, and count from 0. A reused cell still shows its former entry, so filling must set everything.
class TableView : public ScrollView {
public:
    explicit TableView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    /// Takes the node out of its parent.
    void setCellTemplate(Ref<Node> cell);
    /// Makes the cells in place of a template.
    void setCellFactory(Callback<Ref<Node>()> factory);
    /// The room that a cell is centred in; by default the template's size. Without either, cells are empty
    /// nodes.
    void setCellSize(Size size) { cellSize_ = size; }
    Size getCellSize() const;
    /// For cells that differ in length: gives the height (or width) of each, which the cell then takes.
    void setCellLength(Callback<float(int index)> length) { cellLength_ = std::move(length); }
    void setCellGap(float gap) { gap_ = gap; }
    /// Puts that many cells side by side, as a grid.
    void setColumns(int columns);

    void onFillCell(Callback<void(Node& cell, int index)> callback) { fill_ = std::move(callback); }
    /// Hears taps on a cell that nothing in it swallowed.
    void onCellTouched(Callback<void(int index)> callback) { touched_ = std::move(callback); }

    /// Measures again and fills the cells in sight before it returns. The scroll offset stays, as far as it
    /// can.
    void reloadData(int count);
    void reloadData() { reloadData(count_); }
    int getCellCount() const { return count_; }
    /// Fills the cell again, if it is in sight.
    void updateCellAtIndex(int index);
    void updateVisibleCells();
    /// Null unless it is in sight.
    Node* cellAtIndex(int index) const;

    /// Brings the cell to the top or left, as far as the table scrolls.
    void scrollToCell(int index, double seconds = 0);
    /// Moves by the least amount that shows the cell whole.
    void revealCell(int index, double seconds = 0);

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    void addLayoutChild(const Ref<Node>& child) override { setCellTemplate(child); }
    void onSizeChanged() override;
    void onOffsetChanged() override;
    void onContentTapped(Vec2 point) override;

private:
    struct Shown {
        int index;
        Ref<Node> cell;
    };
    /// The settings as they were when the table was last measured.
    struct Grid {
        int columns = 1;
        float gap = 0;
        float breadth = 0;  // of a cell, across the table
    };
    void dropCells();
    void measure();
    /// The line (a row of a vertical table) at that distance from the start, or the nearest one.
    int lineAt(float distance) const;
    /// In the inner node's space.
    Rect cellBox(int index) const;
    Ref<Node> takeCell();
    void showCell(int index);
    void showCellsInSight(bool refill);

    Ref<Node> template_;
    Uncopied<Callback<Ref<Node>()>> factory_;
    Uncopied<Callback<float(int)>> cellLength_;
    Uncopied<Callback<void(Node&, int)>> fill_;
    Uncopied<Callback<void(int)>> touched_;
    /// Where each line starts, and where one more would.
    std::vector<float> lineStarts_;
    Uncopied<std::vector<Shown>> shown_;
    Uncopied<std::vector<Ref<Node>>> spare_;
    Grid grid_;
    Size cellSize_;
    float gap_ = 0;
    int columns_ = 1;
    int count_ = 0;
    bool measuring_ = false;
};
