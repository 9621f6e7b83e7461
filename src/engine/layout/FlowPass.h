#pragma once

#include <vector>

#include "engine/layout/Arranger.h"

/// Lines up the children of one row, column or grid.
class Arranger::FlowPass {
public:
    FlowPass(Node& container, const Flow& flow);
    void run();

private:
    Area innerArea() const;
    /// Whether the container's length along `axis` comes from its content.
    bool fitsContent(Axis axis) const;
    void sizeChildren();
    /// Whether the child takes a share of the free length along `axis`.
    bool grows(const Node& child, Axis axis) const;
    /// Shares the free length along `axis` among the children that grow, into their entries of `shares`:
    /// one that code sized takes up to its size, and what it leaves goes to the others.
    void shareOut(const Area& area, Axis axis, std::vector<Pair>& shares) const;
    /// The room that a child takes. One that follows a side which follows the content has no say in it.
    float roomFor(const Node& child, Axis axis) const;
    float largestRoom(Axis axis) const;
    float contentLength(Axis axis) const;
    /// The cells of the grid along `axis`.
    int cellCount(Axis axis) const;
    void lineUp(Axis axis);
    void alignAcross(Axis axis);
    void fillGrid(Axis axis);

    Node& container_;
    /// The node of the layout element: the container, or the scroll view around it.
    Node& element_;
    const Flow flow_;
    std::vector<Ref<Node>> children_;
};
