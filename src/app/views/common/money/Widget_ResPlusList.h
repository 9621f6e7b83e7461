#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Icon and count of up to four currencies or materials, each 124 by 32 and 8 apart, anchored at the lower
/// left corner. It does not listen: its owner calls `updateCount`.
class Widget_ResPlusList : public Node {
public:
    /// A negated gold or ingot identifier counts the bound and the unbound kind together.
    explicit Widget_ResPlusList(std::vector<int> resID, bool isVertical = false);

    void updateCount();

protected:
    void onEnter() override { updateCount(); }

private:
    /// Gives each known resource its slot and icon, and sizes the row to them.
    void changeIcon(bool isVertical);
    Node& slot(size_t index) const;

    std::vector<int> resID_;
};
