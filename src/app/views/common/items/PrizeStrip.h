#pragma once

#include <span>
#include <vector>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/View.h"

class ListView;

struct PrizeStripOptions {
    /// How near an end the strip must be for that end's arrow to hide: 10, or 0 for the very end.
    float margin = 10;
    /// Whether an arrow's step takes 0.25 s, or is made at once.
    bool animated = true;
};

/// A row of cells that scrolls sideways, between a left and a right arrow ("btn_left", "btn_right"). Cells of
/// one width that overflow it stand with their gaps widened so that it shows whole cells; an arrow moves it
/// by one cell and the gap, up to its end. Both arrows hide while the cells fit; otherwise each
/// hides near its own end. It fills its parent.
///
///     find("prizes").add<PrizeStrip>().setPrizes(Prize::listFrom(data["PrizeList"]));
class PrizeStrip : public View {
public:
    explicit PrizeStrip(PrizeStripOptions options = {});

    /// Replaces the cells, and shows the strip from its start.
    void setCells(const std::vector<Ref<Node>>& cells);
    void setPrizes(std::span<const Prize> prizes, PrizeLook look = {.side = 72});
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
