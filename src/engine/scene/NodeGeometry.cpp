/*
 * Keeps a node's place, size and transform, and tells the painter and the `Arranger` when they
 * change. Setters compare the old value with the new, so that an unchanged one marks nothing for
 * redrawing; position and drift use the lighter `markPlaced`, the rest `markMoved`. Matrices are
 * worked out on each call, from the node up through its parents.
 */
#include <numbers>
#include <utility>

#include "engine/layout/Arranger.h"
#include "engine/scene/Node.h"

void Node::setPosition(Vec2 position) {
    // Set even when the position stays the same, since the call itself overrides the constraints.
    placedByCode_ = true;
    if (std::exchange(position_, position) != position) markPlaced();
}

void Node::setDrift(Vec2 offset) {
    if (std::exchange(drift_, offset) != offset) markPlaced();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    if (placement_) placedByCode_ = true;  // or the next layout pass would undo the shift
    markMoved();
}

void Node::setContentSize(Size size) {
    if (!resizingByLayout_) {
        sizedByCode_ = true;
        Arranger::sizedByCode(*this, size);
    }
    resize(size);
}

void Node::setNaturalSize(Size size) {
    resize(Arranger::keepingGivenSides(*this, size));
}

void Node::resizeByLayout(Size size) {
    // A side of 0 keeps its present length: {200, 0} on a 50 by 30 node gives 200 by 30.
    setContentSize({size.width > 0 ? size.width : size_.width, size.height > 0 ? size.height : size_.height});
}

void Node::onContentMeasured(Size content) {
    if (!sizedByCode_ && &contentNode() == this) setNaturalSize(content);
}

void Node::resize(Size size) {
    if (size == size_) return;
    // Stored before the hooks run, so that they read the new size.
    size_ = size;
    markMoved();
    onSizeChanged();
    Arranger::sizeChanged(*this);
}

void Node::setScale(float x, float y) {
    if (std::exchange(scale_, {x, y}) != Vec2{x, y}) markMoved();
}

void Node::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) markMoved();
}

void Node::setFlipped(bool x, bool y) {
    if (x == flippedX_ && y == flippedY_) return;
    flippedX_ = x;
    flippedY_ = y;
    markMoved();
}

void Node::centerInParent() {
    // Shifts by the gap between the two centres, so anchor, scale and turn need no separate care.
    // It counts as placing by code.
    if (parent_) setPosition(position_ + parent_->size_.center() - getBoundingBox().center());
}

void Node::doLayout() {
    Arranger::placeChildren(*this);
    // Walks a copy that holds references, as a child's layout may change `children_`.
    for (const Ref<Node>& child : std::vector(children_)) child->doLayout();
}

void Node::followLayout() {
    Arranger::giveBack(*this);
}

void Node::arrange() {
    Arranger::enlistChildren(contentNode());
}

Affine Node::nodeToParent() const {
    Affine result{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        result = Affine{cosine, -sine, sine, cosine} * result;
    }
    // `result` has no translation yet, so this finds where the anchor lands and shifts it onto the
    // position. A 100 by 40 node at (300, 200), centred and scaled by 2, has its origin at (200,
    // 160).
    const Vec2 origin =
        position_ + drift_ - result.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    result.tx = origin.x;
    result.ty = origin.y;
    // Multiplied on the right, so the mirroring comes first, in local space: x becomes width - x
    // and the box stays put.
    if (flippedX_) result = result * Affine{-1, 0, 0, 1, size_.width, 0};
    if (flippedY_) result = result * Affine{1, 0, 0, -1, 0, size_.height};
    return result;
}

Affine Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Rect Node::getUnclippedWorldBox() const {
    Rect box = getWorldBox();
    // Starts at the parent: a node's own clip doesn't cut its own box.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clips_) box = box.intersection(node->getWorldBox());
    }
    return box;
}
