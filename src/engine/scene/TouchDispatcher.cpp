/*
 * Follows fingers from press to release. begin() asks the reachable nodes from front to back and
 * records a hold for each one that claims the touch; move(), end() and cancel() then work from
 * those holds, not from what lies under the finger. Handlers may change the scene or the holds
 * while they run, so loops that call them go over copies or search anew, and release() is the one
 * place that removes a hold.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/TouchHandlers.h"

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
    for (const Ref<Node>& node : reachableAt(scene, touch.location)) {
        if (!node->canTakeTouches()) continue;  // a handler in front of it took it away
        TouchClaim claim = TouchClaim::Decline;
        protect([&] { claim = node->touchBegan(touch); });
        if (claim != TouchClaim::Decline) hold(*node, touch);
        if (claim == TouchClaim::Swallow) break;
    }
    // A handler may have hidden or disabled a node that claimed this touch earlier in the loop.
    cancelUnreachable();
}

void TouchDispatcher::move(int id, Vec2 location) {
    cancelUnreachable();
    track(id, location);
    for (const Ref<Node>& node : holdersOf(id)) offerToAncestors(id, *node);
    // The holders are collected again, since an ancestor may just have taken the finger over;
    // find() then skips a node whose hold a handler ended meanwhile.
    for (const Ref<Node>& node : holdersOf(id)) {
        const Hold* held = find(id, *node);
        if (held) protect([&, touch = held->touch] { node->touchMoved(touch); });
    }
}

void TouchDispatcher::end(int id, Vec2 location) {
    track(id, location);
    for (const Ref<Node>& node : holdersOf(id)) {
        release(id, *node, node->canTakeTouches() ? &Node::touchEnded : &Node::touchCancelled);
    }
}

void TouchDispatcher::cancel(int id) {
    for (const Ref<Node>& node : holdersOf(id)) release(id, *node, &Node::touchCancelled);
}

void TouchDispatcher::cancelTouchesOf(Node& node) {
    // Goes over a copy, because release() erases from holds_. It does nothing for fingers that
    // this node does not hold.
    for (const Hold& held : std::vector(holds_)) release(held.touch.id, node, &Node::touchCancelled);
}

void TouchDispatcher::cancelUnreachable() {
    const auto unreachable = [](const Hold& held) { return !held.node->canTakeTouches(); };
    // The search restarts after each release, as the report may have added or removed holds.
    for (auto lost = holds_.begin(); (lost = std::ranges::find_if(holds_, unreachable)) != holds_.end();) {
        release(lost->touch.id, *lost->node, &Node::touchCancelled);
    }
}

std::vector<Ref<Node>> TouchDispatcher::holdersOf(int id) const {
    std::vector<Ref<Node>> nodes;
    for (const Hold& held : holds_) {
        if (held.touch.id == id) nodes.push_back(held.node);
    }
    return nodes;
}

void TouchDispatcher::wheel(Node& scene, Vec2 location, Vec2 notches) {
    Ref<Node> blocker;
    for (const Ref<Node>& node : reachableAt(scene, location)) {
        // Until something blocks the wheel, a node must be hit to be asked; afterwards only
        // ancestors of the blocker are. A list can thus still scroll while the pointer is over a
        // button inside it.
        if (blocker ? !blocker->isDescendantOf(*node) : !node->hitTest(location)) continue;
        bool used = false;
        protect([&] { used = node->wheelTurned(notches); });
        if (used) return;
        if (!blocker && blocksWheel(*node)) blocker = node;
    }
}

bool TouchDispatcher::blocksWheel(const Node& node) {
    if (node.isTouchEnabled()) return node.isSwallowTouches();
    return node.touch_ && node.touch_->listener.began && node.touch_->listener.swallow;
}

std::vector<Ref<Node>> TouchDispatcher::touchablesAt(Node& scene, Vec2 location) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& node : reachableAt(scene, location)) {
        if (!node->isTouchEnabled() || !node->hitTest(location)) continue;
        nodes.push_back(node);
        if (node->isSwallowTouches()) break;
    }
    return nodes;
}

std::vector<Ref<Node>> TouchDispatcher::reachableAt(Node& scene, Vec2 location) {
    std::vector<Ref<Node>> nodes;
    collect(scene, location, nodes);
    return nodes;
}

void TouchDispatcher::collect(Node& node, Vec2 location, std::vector<Ref<Node>>& nodes) {
    if (!node.visible_ || !node.enabled_) return;
    const bool clippedAway = node.clips_ && !node.getWorldBox().contains(location);
    const auto end = node.children_.rend();
    // A clipping node that does not contain the point hides its children, but is still listed
    // itself.
    auto child = clippedAway ? end : node.children_.rbegin();
    // Relies on children sorted by z_. With -1, 0 and 2 the order is 2, 0, the node itself, -1:
    // the reverse of drawing.
    for (; child != end && (*child)->z_ >= 0; ++child) collect(**child, location, nodes);
    nodes.push_back(node);
    for (; child != end; ++child) collect(**child, location, nodes);
}

TouchDispatcher::Hold* TouchDispatcher::find(int id, const Node& node) {
    for (Hold& held : holds_) {
        if (held.touch.id == id && held.node.get() == &node) return &held;
    }
    return nullptr;
}

void TouchDispatcher::hold(Node& node, const Touch& touch) {
    holds_.push_back({touch, node});
    ++node.heldTouches_;
}

void TouchDispatcher::release(int id, Node& node, void (Node::*report)(const Touch&)) {
    const Hold* found = find(id, node);
    if (!found) return;
    // The copy keeps the node alive during the report. The hold is erased before it, so a handler
    // that cancels the same touch again finds nothing to release.
    const Hold held = *found;
    holds_.erase(holds_.begin() + (found - holds_.data()));
    --node.heldTouches_;
    protect([&] { (node.*report)(held.touch); });
}

void TouchDispatcher::track(int id, Vec2 location) {
    for (Hold& held : holds_) {
        if (held.touch.id == id) held.touch.previous = std::exchange(held.touch.location, location);
    }
}

void TouchDispatcher::offerToAncestors(int id, Node& holder) {
    const Hold* held = find(id, holder);
    // A touch changes hands once: a list that scrolls does not lose it to the pages around it.
    if (!held || held->intercepted || holder.keepsTouch()) return;
    const Touch touch = held->touch;
    // Of two lists that scroll the same way, the inner one comes first.
    if (holder.interceptTouch(touch)) return;

    for (Ref<Node> ancestor = holder.parent_; ancestor; ancestor = ancestor->parent_) {
        bool takes = false;
        protect([&] { takes = ancestor->interceptTouch(touch); });
        if (!takes) continue;
        // After a shared claim the ancestor may hold the finger already, and must not hold it
        // twice. It is looked up again afterwards because adding a hold can move the others in
        // memory.
        if (!find(id, *ancestor)) hold(*ancestor, touch);
        find(id, *ancestor)->intercepted = true;
        for (const Ref<Node>& node : holdersOf(id)) {
            if (node->isDescendantOf(*ancestor)) release(id, *node, &Node::touchCancelled);
        }
        return;
    }
}
