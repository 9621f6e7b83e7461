#pragma once

#include "engine/widgets/TableView.h"

/// A table of equal cells over grid backgrounds that always fill a page, with one selection that follows
/// insertions and removals. Its indexes count from 1, and are the tags of the two nodes of each cell.
class TableViewGridLayout : public Node {
public:
    static constexpr int kNoSelection = -1;

    struct Config {
        Size size;
        ScrollDirection dir = ScrollDirection::Vertical;
        bool fillsBottomUp = false;
        /// Fewer rows than a page share its height, each as tall as the page over their number, without
        /// backgrounds under no entries, where the top of an otherwise empty page would leave most of it
        /// blank. `refresh` then gets cells of that height, to lay out what they hold over it.
        bool fewRowsShareThePage = false;
    };
    /// A node of a layout file.
    struct Template {
        std::string path;
        std::string rootName = "layout";
    };
    struct Callbacks {
        /// The number of real entries.
        Callback<int()> getCells;
        /// Hides `cell` when it lies beyond the entries.
        Callback<void(Node& cell, Node& grid, bool fullRedraw, int selectedIndex)> refresh;
        Callback<void(Node& cell)> hit = {};
    };

    /// Stays empty without `getCells`, `refresh` or either template.
    TableViewGridLayout(const Config& config, const Template& cell, Callbacks callbacks,
                        const Template& grid);

    void reloadData();
    int getSelectedIndex() const { return selIndex_; }
    void addCellAtIndex(int index);
    void removeCellAtIndex(int index);
    /// Keeps the scroll offset, but moves on by a cell for an entry that was added beyond those in sight.
    void reloadAndUpdate(int index, bool adding);
    void updateAllCells(bool force = false);

private:
    /// Maps a row of the table to an index.
    int indexAt(int row) const;
    Ref<Node> makeCell() const;
    void refreshCell(Node& holder, int row, bool force);
    void select(int row);

    Ref<TableView> tableView_;
    Ref<Node> cellModel_;
    Ref<Node> gridModel_;
    Callbacks callbacks_;
    bool bottomUp_;
    bool fewRowsShareThePage_;
    Size pageSize_;
    int maxCellCountInPage_ = 0;
    int selIndex_ = kNoSelection;
};
