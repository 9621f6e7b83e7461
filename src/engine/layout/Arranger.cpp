/*
 * Works out the sizes and positions of nodes from the rules in their placements. A node with a
 * flow slot is handed to its parent, which lines up all its children again; any other node is
 * sized first and positioned after, because its position depends on its extent. Code that sizes or
 * places a node turns that part of the layout off through flags on the node, until `configure`,
 * `adoptFromLayout` or `giveBack` clears them.
 */
#include "engine/layout/Arranger.h"

#include <algorithm>

#include "engine/layout/Attribute.h"
#include "engine/layout/FlowPass.h"

namespace {

constexpr AxisRule kNoRule;
/// A side that was squeezed to nothing must not read as 0, which leaves it to the node.
constexpr float kSmallestSide = 0.01f;

float& along(Vec2& vector, Axis axis) {
    return axis == kHorizontal ? vector.x : vector.y;
}

}  // namespace

bool Arranger::configure(Node& node, const Attribute& attribute) {
    if (attribute.is("scale")) {
        const Vec2 scale = attribute.pair();
        node.setScale(scale.x, scale.y);
        // The rule keeps the scale as well, since `giveBack` restores it from there and `extentOf`
        // measures with it.
        edit(node).rules[kHorizontal].scale = scale.x;
        edit(node).rules[kVertical].scale = scale.y;
        return true;
    }
    // What the placement does not take is offered to the flow of the content node, and only a
    // refusal by both gives false.
    if (!edit(node).configure(attribute)) return edit(node.contentNode()).flow.configure(attribute);
    if (attribute.is("size") || attribute.is("width") || attribute.is("height")) {
        node.sizedByCode_ = false;
        // Forgetting the given size makes `applySize` see a change, so that it resizes the node
        // even if the result is the same as before.
        node.givenSize_ = {};
    } else {
        node.placedByCode_ = false;
    }
    place(node);
    return true;
}

void Arranger::adoptFromLayout(Node& node, bool fills) {
    const bool takesContentSize = flowOf(node);
    Placement& placement = edit(node);
    placement.centers = true;
    for (AxisRule& rule : placement.rules) {
        // Only an axis with neither a size nor a place is filled, and none in a node that has a
        // flow.
        if (fills && !takesContentSize && !rule.sizes() && !rule.places()) rule.grows = true;
    }
    node.placedByCode_ = node.sizedByCode_ = false;
    node.givenSize_ = {};
    place(node);
}

void Arranger::enlist(Node& child) {
    const Flow* flow = child.parent_ ? flowOf(*child.parent_) : nullptr;
    // Slot 0 means none, so the slots handed out start at 1 and follow the order of the calls. A
    // child with a negative z stays out of the line.
    if (!flow || child.flowSlot_ != 0 || child.placedByCode_ || child.z_ < 0) return;
    const auto placesItself = [&](Axis axis) {
        return flow->runsAlong(axis) && ruleOf(child, axis).places();
    };
    if (std::ranges::none_of(kAxes, placesItself)) child.flowSlot_ = ++child.parent_->lastFlowSlot_;
}

void Arranger::enlistChildren(Node& container) {
    for (const Ref<Node>& child : container.children_) enlist(*child);
    placeChildren(container);
}

void Arranger::giveBack(Node& node) {
    if (!node.placement_) return;
    node.placedByCode_ = node.sizedByCode_ = false;
    node.givenSize_ = {};
    node.setScale(ruleOf(node, kHorizontal).scale, ruleOf(node, kVertical).scale);
    place(node);
}

void Arranger::place(Node& node) {
    if (!node.placement_) return;
    // A child in a line cannot be placed alone, as its place depends on its siblings.
    if (node.flowSlot_ != 0 && node.parent_) return placeChildren(*node.parent_);
    const Area area = node.parent_ ? areaOf(*node.parent_) : Area{};
    // Outside a line, a side that grows may take the whole of the parent.
    applySize(node, area, area.size);
    applyPosition(node, area);
}

void Arranger::placeChildren(Node& node) {
    // Lining up resizes the container and its children, which would each ask for another pass.
    if (std::exchange(node.arranging_, true)) return;
    if (const Flow* flow = flowOf(node)) protect([&] { FlowPass(node, *flow).run(); });
    node.arranging_ = false;
    // Goes by index and holds each child, so that a list that changes during `place` does not
    // invalidate the loop.
    for (size_t i = 0; i < node.children_.size(); ++i) {
        const Ref<Node> child = node.children_[i];
        if (child->flowSlot_ == 0) place(*child);
    }
}

void Arranger::sizeChanged(Node& node) {
    // The children go first, as they depend on the new size; then the node itself moves, because
    // its anchor or far edge shifts with its extent.
    placeChildren(node);
    if (!node.parent_) return;
    if (node.flowSlot_ != 0) return placeChildren(*node.parent_);
    applyPosition(node, areaOf(*node.parent_));
}

void Arranger::sizedByCode(Node& node, Size size) {
    if (!node.placement_) return;
    for (const Axis axis : kAxes) {
        const AxisRule& rule = ruleOf(node, axis);
        // A later size from code replaces the former limit, and sides that neither grow nor have a
        // limit are left alone.
        if (rule.grows || rule.most)
            edit(node).rules[axis].most = axis == kHorizontal ? size.width : size.height;
    }
}

void Arranger::visibilityChanged(Node& node) {
    const Flow* flow = node.flowSlot_ != 0 && node.parent_ ? flowOf(*node.parent_) : nullptr;
    // Hiding a child changes the line only where the flow collapses.
    if (flow && flow->collapses) placeChildren(*node.parent_);
}

void Arranger::keepToSteps(Node& node, Axis axis, std::optional<Steps> steps) {
    // This refers into a placement that `edit` may replace, so it must not be read after that
    // call.
    const std::optional<Steps>& held = ruleOf(node, axis).steps;
    if (held.has_value() == steps.has_value() &&
        (!steps || (held->pitch == steps->pitch && held->base == steps->base)))
        return;
    edit(node).rules[axis].steps = steps;
    // The side is measured anew from what the layout gives.
    node.givenSize_ = {};
    place(node);
}

Size Arranger::keepingGivenSides(const Node& node, Size natural) {
    if (node.sizedByCode_) return natural;
    const auto [width, height] = node.givenSize_;
    // A given side of 0 means that the layout leaves it open: with 120 by 0 given and 80 by 30
    // natural, the result is 120 by 30.
    return {width > 0 ? width : natural.width, height > 0 ? height : natural.height};
}

// Nodes may share a placement, so it is copied before a write when others hold it too. Every
// change has to go through here, or it would show on those nodes as well.
Placement& Arranger::edit(Node& node) {
    Ref<Placement>& placement = node.placement_;
    if (!placement) placement = make<Placement>();
    if (placement->referenceCount() > 1) placement = make<Placement>(*placement);
    return *placement;
}

const AxisRule& Arranger::ruleOf(const Node& node, Axis axis) {
    return node.placement_ ? node.placement_->rules[axis] : kNoRule;
}

const Flow* Arranger::flowOf(const Node& node) {
    return node.placement_ && node.placement_->flow.kind != Flow::Kind::None ? &node.placement_->flow
                                                                             : nullptr;
}

Arranger::Area Arranger::areaOf(const Node& parent) {
    return {{}, {parent.size_.width, parent.size_.height}};
}

float Arranger::extentOf(const Node& node, Axis axis) {
    const float side = axis == kHorizontal ? node.size_.width : node.size_.height;
    // A node made in code has no layout scale, but may well have been scaled to fit.
    const bool fromLayout = node.placement_ && node.placement_->centers;
    Vec2 scale = node.scale_;
    // The absolute value keeps a mirrored node's length positive: a side of 100 at a scale of -0.5
    // takes up 50.
    return side * std::abs(fromLayout ? ruleOf(node, axis).scale : along(scale, axis));
}

void Arranger::applySize(Node& node, const Area& area, Pair spare) {
    if (node.sizedByCode_) return;
    // Starts from the sizes given last, which a side keeps if it follows a parent that has no size
    // yet.
    Pair wanted = node.givenSize_;
    for (const Axis axis : kAxes) {
        const AxisRule& rule = ruleOf(node, axis);
        const float whole = area.size[axis];
        if (!rule.sizes()) wanted[axis] = 0;
        // A parent without a size has nothing to say: the side stays as it is.
        if (!rule.sizes() || (rule.followsParent() && whole <= 0)) continue;
        // A size of its own comes before growing, and that before the two edges: in a parent of
        // 300, edges of 20 and 30 leave 250. Edges that overlap give a negative length, which is
        // raised to the smallest side below.
        const float length = rule.size    ? rule.size->of(whole)
                             : rule.grows ? spare[axis]
                                          : whole - rule.low->of(whole) - rule.high->of(whole);
        wanted[axis] = std::max(rule.steps ? rule.steps->of(length) : length, kSmallestSide);
    }
    // Without a change there is no resize, and so no further pass over the children.
    if (wanted == node.givenSize_) return;
    node.givenSize_ = wanted;
    // The former value is put back afterwards, so a resize inside another one does not clear the
    // flag too early.
    const bool nested = std::exchange(node.resizingByLayout_, true);
    node.resizeByLayout({wanted[kHorizontal], wanted[kVertical]});
    node.resizingByLayout_ = nested;
}

void Arranger::applyShare(Node& node, Pair share) {
    Size size = node.size_;
    for (const Axis axis : kAxes) {
        const AxisRule& rule = ruleOf(node, axis);
        if (!rule.grows || !rule.most) continue;
        (axis == kHorizontal ? size.width : size.height) =
            std::max(std::min(*rule.most, share[axis]), kSmallestSide);
    }
    if (size == node.size_) return;
    const bool nested = std::exchange(node.resizingByLayout_, true);
    node.setContentSize(size);
    node.resizingByLayout_ = nested;
}

void Arranger::applyPosition(Node& node, const Area& area) {
    for (const Axis axis : kAxes) applyPosition(node, area, axis);
}

void Arranger::applyPosition(Node& node, const Area& area, Axis axis) {
    if (!node.placement_ || node.placedByCode_) return;
    const AxisRule& rule = ruleOf(node, axis);
    const float origin = area.origin[axis], whole = area.size[axis];
    if (rule.at) {
        // This places the anchor point itself, whatever the node's extent.
        along(node.position_, axis) = origin + rule.at->of(whole);
        node.markMoved();
    } else if (rule.low && !(rule.high && rule.steps)) {
        setLowEdge(node, axis, origin + rule.low->of(whole));
    } else if (rule.high) {
        setLowEdge(node, axis, origin + whole - rule.high->of(whole) - extentOf(node, axis));
    } else if (node.placement_->centers && node.parent_) {
        setLowEdge(node, axis, origin + (whole - extentOf(node, axis)) / 2);
    }
}

void Arranger::setLowEdge(Node& node, Axis axis, float edge) {
    if (node.placedByCode_) return;
    const float anchor = along(node.anchor_, axis);
    const bool mirrored = ruleOf(node, axis).scale < 0;
    // The position is that of the anchor, which a negative scale counts from the other side: with
    // an edge at 10, an extent of 50 and an anchor of 0.25, it is 22.5, or 47.5 when mirrored.
    along(node.position_, axis) = edge + extentOf(node, axis) * (mirrored ? 1 - anchor : anchor);
    node.markMoved();
}
