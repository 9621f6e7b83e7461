#pragma once

#include <span>
#include <vector>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/View.h"

class ListView;

/// How cells of one width that overflow a strip stand.
enum class StripSpacing {
    /// The gap as set, cell after cell: a screen may end within a cell, and an arrow moves a cell and a gap.
    AsSet,
    /// The gaps widened so that every screen shows whole cells and the next begins a gap beyond the edge,
    /// where a cell cut at the edge would show a sliver of its frame beside the arrow.
    WholeCells,
};

struct PrizeStripOptions {
    /// How near an end the strip must be for that end's arrow to hide: 10, or 0 for the very end.
    float margin = 10;
    /// Whether an arrow's step takes 0.25 s, or is made at once.
    bool animated = true;
    /// Between two cells; 0 where cells of a set width abut.
    float gap = 8;
    StripSpacing spacing = StripSpacing::AsSet;
    /// Whether a drag carries the cells past an end, from which they spring back, or stops at it.
    bool bounces = false;
    /// Whether cells that fit stand in the middle of the strip, as a row of choices does, rather than from
    /// its start, as a row of prizes does.
    bool centresWhatFits = false;
};

/// A row of cells that scrolls sideways, between a left and a right arrow ("btn_left", "btn_right"), spaced
/// as its options say; an arrow moves it by one cell and the gap, up to its end. Both arrows hide while the
/// cells fit; otherwise each hides near its own end. It fills its parent.
///
///     find("prizes").add<PrizeStrip>().setPrizes(Prize::listFrom(data["PrizeList"]));
class PrizeStrip : public View {
public:
    explicit PrizeStrip(PrizeStripOptions options = {});

    /// Replaces the cells, and shows the strip from its start.
    void setCells(const std::vector<Ref<Node>>& cells);
    /// A cell for each prize, of the size `cell` where it is given, with the prize in its middle; else of the
    /// prize's own size. A cell is never smaller than its prize.
    void setPrizes(std::span<const Prize> prizes, PrizeLook look = {.side = 72}, Size cell = {});
    /// Shows the start when the cell is on its first screen, else ends the cell at the right edge; nothing
    /// for an index out of range.
    void showCell(int index);
    /// One cell towards the end (1) or the start (-1).
    void step(int direction);

    ListView& list() const;

private:
    void refreshArrows();

    PrizeStripOptions options_;
};
