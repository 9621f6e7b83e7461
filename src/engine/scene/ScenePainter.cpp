#include "engine/scene/ScenePainter.h"

#include <cmath>

namespace {

constexpr int kOpaque = 255;
/// Outlines, shadows and glows reach this far beyond a node's box.
constexpr float kOverhang = 16;

Rect boundsOf(Size size) {
    return {{-kOverhang, -kOverhang}, {size.width + 2 * kOverhang, size.height + 2 * kOverhang}};
}

}  // namespace

void ScenePainter::paint(Node& scene, Canvas& canvas) {
    const uint32_t last = canvas.lastFrame();
    if (last != 0 && scene.paintedIn_ == last && !scene.pending_) return canvas.keepLastFrame();
    ScenePainter(canvas).visit(
        scene, {Affine{}, last == 0, kOpaque, false, last != 0, last != 0, false, 0, last, 0});
}

bool ScenePainter::visit(Node& node, const Inherited& parent) {
    node.moved_ |= parent.moved;
    const int opacity = parent.opacity * node.shownOpacity() / kOpaque;
    if (!node.visible_ || opacity == 0) return false;

    const bool moved = std::exchange(node.moved_, false);
    const bool reshaped = std::exchange(node.reshaped_, false);
    const Affine before = node.drawnTransform_;
    // Where the last frame's quads lie from `before`: a copy of an ancestor's moved them.
    const Vec2 copied = std::exchange(node.copiedBy_, Vec2{});
    if (moved) {
        node.drawnTransform_ = parent.transform * node.nodeToParent();
        node.drawnBounds_ = node.drawnTransform_.apply(boundsOf(node.size_));
    }
    // The node's quads of the last frame are there to copy.
    const bool continued = parent.known && node.paintedIn_ == parent.walk;
    const bool cached = !moved && continued;
    const int lastStart = parent.lastStart + node.paintedAt_;
    const int start = canvas_.mesh().quadCount();
    node.paintedIn_ = canvas_.frame();
    node.paintedAt_ = start - parent.start;
    if (cached && !node.pending_) {
        canvas_.repeat(lastStart, node.paintedCount_);
        if (node.cutBelow_) canvas_.leaveOut();
        return false;
    }
    // Only moved, by whole pixels, and drawn whole: its drawing is copied, moved. A node that moves itself is
    // drawn again, which costs little, and its children are copied so.
    if (moved && !reshaped && !parent.restyled && continued && !node.pending_ && !node.cutBelow_ &&
        movedByWholePixels(before, node.drawnTransform_) &&
        canvas_.repeatMoved(lastStart, node.paintedCount_, shift_ - copied)) {
        // Its descendants' transforms are out of date: each works its own out when it is next drawn, from
        // where its quads now lie.
        for (const Ref<Node>& child : node.children_) {
            child->moved_ = true;
            child->copiedBy_ = child->copiedBy_ + shift_;
        }
        return false;
    }
    if (copied != Vec2{}) {
        for (const Ref<Node>& child : node.children_) child->copiedBy_ = child->copiedBy_ + copied;
    }

    const uint32_t walk = std::exchange(node.walkedIn_, canvas_.frame());
    const bool grey = parent.grey || node.isGrey();
    const Inherited inherited{node.drawnTransform_,
                              moved,
                              opacity,
                              parent.grey || node.grey_ == Node::Grey::Subtree,
                              cached,
                              continued,
                              parent.restyled || reshaped,
                              lastStart,
                              walk,
                              start};
    const Children children = node.children_;
    size_t behind = 0;
    while (behind < children.size() && children[behind]->z_ < 0) ++behind;
    const int cuts = canvas_.cuts();
    bool pending = visitChildren(node, children.first(behind), inherited);
    pending |= drawSelf(node, inherited, grey);
    pending |= visitChildren(node, children.subspan(behind), inherited);
    node.paintedCount_ = canvas_.mesh().quadCount() - start;
    node.cutBelow_ = canvas_.cuts() != cuts;
    node.pending_ = pending;
    return pending;
}

bool ScenePainter::movedByWholePixels(const Affine& before, const Affine& after) {
    if (after.a != before.a || after.b != before.b || after.c != before.c || after.d != before.d)
        return false;
    // Glyphs and edges are snapped to whole pixels, so only a move by whole pixels lands as a new drawing
    // would.
    const float scale = canvas_.pixelsPerPoint();
    const Vec2 by{(after.tx - before.tx) * scale, (before.ty - after.ty) * scale};
    shift_ = {std::round(by.x), std::round(by.y)};
    constexpr float kNear = 1e-3f;
    return std::abs(by.x - shift_.x) < kNear && std::abs(by.y - shift_.y) < kNear;
}

bool ScenePainter::visitChildren(const Node& node, Children children, const Inherited& inherited) {
    bool pending = false;
    if (!node.clips_) {
        for (const Ref<Node>& child : children) pending |= visit(*child, inherited);
        return pending;
    }
    const Rect box = node.drawnTransform_.apply(Rect{{}, node.size_});
    if (box.empty() || !box.intersects(clip_)) {
        // They are drawn anew when they come into sight, which only a move can bring.
        for (const Ref<Node>& child : children) child->moved_ |= inherited.moved;
        if (!children.empty()) canvas_.leaveOut();
        return false;
    }
    canvas_.pushClip(box);
    const Rect outer = std::exchange(clip_, canvas_.limit());
    for (const Ref<Node>& child : children) pending |= visit(*child, inherited);
    clip_ = outer;
    canvas_.popClip();
    return pending;
}

bool ScenePainter::drawSelf(Node& node, const Inherited& inherited, bool grey) {
    const int start = canvas_.mesh().quadCount();
    if (inherited.cached && !node.redraw_) {
        canvas_.repeat(inherited.lastStart + node.ownAt_, node.ownCount_);
        if (node.cutSelf_) canvas_.leaveOut();
    } else {
        node.redraw_ = false;
        const int cuts = canvas_.cuts();
        // A node without a size may draw anywhere: a line does.
        if (node.drawnBounds_.intersects(clip_) || node.size_ == Size{}) {
            const auto alpha = static_cast<uint8_t>(node.color_.a * inherited.opacity / kOpaque);
            canvas_.setState({node.drawnTransform_, node.color_.withAlpha(alpha), grey});
            protect([&] { node.draw(canvas_); });
            node.redraw_ = canvas_.takeRedrawRequest();
        } else {
            canvas_.leaveOut();
        }
        node.cutSelf_ = canvas_.cuts() != cuts;
    }
    node.ownAt_ = start - inherited.start;
    node.ownCount_ = canvas_.mesh().quadCount() - start;
    return node.redraw_;
}
