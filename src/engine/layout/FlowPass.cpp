/*
 * Sizes and places the children of one row, column or grid. `run` sizes the children, reports the
 * padded length of the content to the element, sizes them again in the area that the container has
 * after that, and then places them axis by axis. `roomFor` says how much a child counts for,
 * `contentLength` adds this up, and `shareOut` splits what is left among the children that grow.
 * The vertical axis points up, so columns and grid rows are filled from the high end down.
 */
#include "engine/layout/FlowPass.h"

#include <algorithm>
#include <limits>

namespace {

// The search starts at the parent. A container that is no ancestor's content node is its own
// element.
Node& elementOf(Node& container) {
    for (Node* node = container.getParent(); node; node = node->getParent()) {
        if (&node->contentNode() == &container) return *node;
    }
    return container;
}

}  // namespace

// Takes part only in what has a flow slot, and skips hidden children when the flow collapses. The
// order comes from the slots, not from the container's list of children.
Arranger::FlowPass::FlowPass(Node& container, const Flow& flow)
    : container_(container), element_(elementOf(container)), flow_(flow) {
    children_.reserve(container.children_.size());
    for (const Ref<Node>& child : container.children_) {
        if (child->flowSlot_ != 0 && (child->visible_ || !flow.collapses)) children_.push_back(child);
    }
    std::ranges::sort(children_, {}, [](const Ref<Node>& child) { return child->flowSlot_; });
}

void Arranger::FlowPass::run() {
    sizeChildren();
    const auto padded = [this](Axis axis) {
        return flow_.paddingLow[axis] + contentLength(axis) + flow_.paddingHigh[axis];
    };
    element_.onContentMeasured({padded(kHorizontal), padded(kVertical)});
    // The element may take a new size from the measured content, so shares and relative sizes are
    // worked out again before anything is placed.
    sizeChildren();

    for (const Axis axis : kAxes) {
        if (flow_.kind == Flow::Kind::Grid) {
            fillGrid(axis);
        } else if (flow_.runsAlong(axis)) {
            lineUp(axis);
        } else {
            alignAcross(axis);
        }
    }
}

Arranger::Area Arranger::FlowPass::innerArea() const {
    Area area = areaOf(container_);
    area.origin = flow_.paddingLow;
    for (const Axis axis : kAxes) area.size[axis] -= flow_.paddingLow[axis] + flow_.paddingHigh[axis];
    return area;
}

bool Arranger::FlowPass::fitsContent(Axis axis) const {
    // An element with a content node of its own counts as fitting its content on both axes. A
    // plain container does so only when neither code nor its rule sets the length.
    return &element_ != &container_ || (!container_.sizedByCode_ && !ruleOf(container_, axis).sizes());
}

void Arranger::FlowPass::sizeChildren() {
    const Area area = innerArea();
    // These children need their extents now, because `shareOut` subtracts them from the area. One
    // that grows has to wait for its share.
    for (const Ref<Node>& child : children_) {
        if (!grows(*child, kHorizontal) && !grows(*child, kVertical)) applySize(*child, area, area.size);
    }
    // Shares start as the whole area, so an axis along which a child does not grow is still
    // measured against the full length.
    std::vector<Pair> shares(children_.size(), area.size);
    for (const Axis axis : kAxes) shareOut(area, axis, shares);
    for (size_t i = 0; i < children_.size(); ++i) {
        Node& child = *children_[i];
        if (child.sizedByCode_) {
            applyShare(child, shares[i]);
        } else {
            applySize(child, area, shares[i]);
        }
    }
}

bool Arranger::FlowPass::grows(const Node& child, Axis axis) const {
    return ruleOf(child, axis).grows && flow_.runsAlong(axis);
}

void Arranger::FlowPass::shareOut(const Area& area, Axis axis, std::vector<Pair>& shares) const {
    std::vector<size_t> growing;
    float taken = contentLength(axis);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!grows(*children_[i], axis)) continue;
        growing.push_back(i);
        // `contentLength` has counted this child's present room, which is given back here to be
        // shared anew. In a grid the taken length comes from the largest cell, so no single child
        // can be taken out of it.
        if (flow_.kind != Flow::Kind::Grid) taken -= roomFor(*children_[i], axis);
    }
    // The smallest first, so that what each leaves is shared among those after it.
    const auto most = [&](size_t i) {
        const Node& child = *children_[i];
        if (!child.sizedByCode_) return std::numeric_limits<float>::infinity();
        return ruleOf(child, axis).most.value_or(extentOf(child, axis));
    };
    std::ranges::stable_sort(growing, {}, most);
    float left = area.size[axis] - taken;
    auto rest = static_cast<float>(growing.size());
    for (const size_t i : growing) {
        // With 300 free and three growing children, one of which code limits to 50, that one comes
        // first: its share is 100 and it takes 50. The other two then get 250 / 2 = 125 each.
        const float share = left / rest;
        shares[i][axis] = std::min(most(i), share);
        // A negative share must not add to what the later children get.
        left -= std::max(shares[i][axis], 0.f);
        --rest;
    }
}

float Arranger::FlowPass::roomFor(const Node& child, Axis axis) const {
    const AxisRule& rule = ruleOf(child, axis);
    // A side that code sized, in a line that takes its content's length, asks for all that code gave it.
    if (rule.grows && rule.most && child.sizedByCode_ && fitsContent(axis)) return *rule.most;
    // A child whose length depends on the container would make a container that fits its content
    // depend on itself, so it counts as 0. A size given by code breaks the circle and does count.
    const bool hasNoSay = rule.grows || (rule.followsParent() && fitsContent(axis));
    return hasNoSay && !child.sizedByCode_ ? 0 : extentOf(child, axis);
}

float Arranger::FlowPass::largestRoom(Axis axis) const {
    float largest = 0;
    for (const Ref<Node>& child : children_) largest = std::max(largest, roomFor(*child, axis));
    return largest;
}

int Arranger::FlowPass::cellCount(Axis axis) const {
    const int count = static_cast<int>(children_.size());
    // Seven children in three columns give min(7, 3) = 3 columns and (7 - 1) / 3 + 1 = 3 rows.
    return axis == kHorizontal ? std::min(count, flow_.columns) : (count - 1) / flow_.columns + 1;
}

float Arranger::FlowPass::contentLength(Axis axis) const {
    if (children_.empty()) return 0;
    if (!flow_.runsAlong(axis)) return largestRoom(axis);
    const float gap = flow_.gap[axis];
    if (flow_.kind == Flow::Kind::Grid)
        return static_cast<float>(cellCount(axis)) * (largestRoom(axis) + gap) - gap;
    // Starting at minus one gap leaves a gap only between neighbours: lengths 30 and 50 with a gap
    // of 10 give -10 + 40 + 60 = 90.
    float length = -gap;
    for (const Ref<Node>& child : children_) length += roomFor(*child, axis) + gap;
    return length;
}

void Arranger::FlowPass::lineUp(Axis axis) {
    const Area area = innerArea();
    const float gaps = static_cast<float>(children_.size()) - 1;
    float used = 0;
    for (const Ref<Node>& child : children_) used += extentOf(*child, axis);
    // Spreading replaces the set gap: 300 of area with 240 used by three children gives (300 -
    // 240) / 2 = 30. A single child has no gap to divide by and falls back to the alignment.
    const float gap = flow_.spreads && gaps > 0 ? (area.size[axis] - used) / gaps : flow_.gap[axis];
    used += gap * gaps;

    const float low = area.origin[axis] + (area.size[axis] - used) * flow_.alignment(axis);
    float done = 0;
    for (const Ref<Node>& child : children_) {
        const float extent = extentOf(*child, axis);
        // A column starts at the top. Heights 30 and 50 with a gap of 10 use 90, so the first low
        // edge is at 90 - 0 - 30 = 60 and the second at 90 - 40 - 50 = 0.
        setLowEdge(*child, axis, low + (axis == kHorizontal ? done : used - done - extent));
        done += extent + gap;
    }
}

void Arranger::FlowPass::alignAcross(Axis axis) {
    const Area area = innerArea();
    for (const Ref<Node>& child : children_) {
        // A child with a position of its own across the line keeps it; the flow's alignment is for
        // the others.
        if (ruleOf(*child, axis).places()) {
            applyPosition(*child, area, axis);
        } else {
            const float spare = area.size[axis] - extentOf(*child, axis);
            setLowEdge(*child, axis, area.origin[axis] + spare * flow_.alignment(axis));
        }
    }
}

void Arranger::FlowPass::fillGrid(Axis axis) {
    const Area area = innerArea();
    const int cells = cellCount(axis);
    const float cell = largestRoom(axis);
    // Only columns spread, and there must be two of them, since the pitch divides by the number of
    // columns less one.
    const bool spreads = flow_.spreads && axis == kHorizontal && flow_.columns > 1;
    const float pitch =
        spreads ? (area.size[axis] - cell) / static_cast<float>(flow_.columns - 1) : cell + flow_.gap[axis];
    const float spare = spreads ? 0 : area.size[axis] - contentLength(axis);
    const float low = area.origin[axis] + spare * flow_.alignment(axis);

    int index = 0;
    for (const Ref<Node>& child : children_) {
        // Positions count from the low edge, so the first row gets the highest one: 2 in a grid of
        // three rows.
        const int position = axis == kHorizontal ? index % flow_.columns : cells - 1 - index / flow_.columns;
        setLowEdge(*child, axis,
                   low + static_cast<float>(position) * pitch + (cell - extentOf(*child, axis)) / 2);
        ++index;
    }
}
