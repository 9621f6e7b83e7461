#pragma once

#include "engine/scene/Node.h"

/// Where a node lies across a line of nodes: `Start` is the left of a column and the top of a row.
enum class Gravity { Start, Center, End };

/// Nodes one after the other, from the top or from the left. Hidden ones take no room.
struct Lineup {
    bool horizontal = false;
    float gap = 0;
    float padding = 0;
    Gravity gravity = Gravity::Center;

    /// With the gaps and the padding.
    float lengthOf(const std::vector<Ref<Node>>& nodes) const;
    void place(const std::vector<Ref<Node>>& nodes, Size room) const;
};

/// Moves the node so that the middle of its box lies at `point`, whatever its anchor and scale.
void centerAt(Node& node, Vec2 point);
