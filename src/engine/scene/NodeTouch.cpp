/*
 * Gives a node its side of touch handling. The setters create the node's TouchHandlers on first
 * use, while the queries and the four touch calls manage without one, so a node that never asked
 * for touches declines them. canTakeTouches() decides whether a node may be reached at all, and
 * hitTest() whether a point lies on it.
 */
#include "engine/scene/Node.h"

#include <utility>
#include "engine/scene/TouchHandlers.h"

namespace {

/// By the even-odd rule, so that the polygon need not be convex.
bool encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    // Starting from the last corner closes the shape. The polygon must not be empty, which
    // hitTest() checks.
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        // The ends of an edge that crosses the row differ in height, so the division is never by
        // zero. For the square (0,0), (10,0), (10,10), (0,10) and the point (4,5), only the edge
        // at x = 10 lies to the right: one flip, so inside.
        if (crossesRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

}  // namespace

TouchHandlers& Node::touchHandlers() {
    if (!touch_) touch_ = std::make_unique<TouchHandlers>(*this);
    return *touch_;
}

void Node::onClick(Callback<> callback) {
    onClick({}, std::move(callback));
}

void Node::onClick(std::string_view sound, Callback<> callback) {
    // Comes first because it creates touch_, which the next lines use.
    setTouchEnabled(true);
    touch_->clickSound = sound;
    touch_->click = std::move(callback);
}

void Node::onTouch(Callback<void(TouchPhase, const Touch&)> callback) {
    setTouchEnabled(true);
    touch_->phases = std::move(callback);
}

void Node::setTouchListener(TouchListener listener) {
    touchHandlers().listener = std::move(listener);
}

void Node::setTouchEnabled(bool touchable) {
    if (std::exchange(touchHandlers().options.touchable, touchable) != touchable) layoutChanged();
}

bool Node::isTouchEnabled() const {
    return touch_ && touch_->options.touchable;
}

void Node::setSwallowTouches(bool swallow) {
    touchHandlers().options.swallows = swallow;
}

bool Node::isSwallowTouches() const {
    return !touch_ || touch_->options.swallows;
}

bool Node::canTakeTouches() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_ || !node->enabled_) return false;
    }
    return running_;
}

void Node::setHitArea(std::vector<Vec2> polygon) {
    touchHandlers().options.hitArea = std::move(polygon);
}

bool Node::hitTest(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    // A hit area replaces the box, so even a node without a size can be hit.
    if (touch_ && !touch_->options.hitArea.empty()) return encloses(touch_->options.hitArea, local);
    const Rect box{{}, size_};
    return !box.empty() && box.contains(local);
}

TouchClaim Node::touchBegan(const Touch& touch) {
    return touch_ ? touch_->began(touch) : TouchClaim::Decline;
}

void Node::touchMoved(const Touch& touch) {
    if (touch_) touch_->moved(touch);
}

void Node::touchEnded(const Touch& touch) {
    if (touch_) touch_->ended(touch);
}

void Node::touchCancelled(const Touch& touch) {
    if (touch_) touch_->cancelled(touch);
}
