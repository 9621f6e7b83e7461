#pragma once

#include "engine/scene/Node.h"
#include "protocol/ItemEnums.h"

/// An 80 by 80 holder of one reward cell. For a cell with a tooltip, see `PrizeCell`.
class BagItemView : public Node {
public:
    BagItemView();

    /// False, with nothing shown, for an item that the static data lacks.
    bool resetByItemID(int itemID, int64_t count, bool glows = false);
    /// Replaces the cell. With `glows`, a precious quality has its glow.
    void reset(int picID, int quality, int64_t count, TItemRace race, int rank, bool glows = false);
};
