#include "engine/scene/ScenePainter.h"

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
    ScenePainter(canvas).visit(scene, {Affine{}, last == 0, kOpaque, false, last != 0, 0, last, 0});
}

bool ScenePainter::visit(Node& node, const Inherited& parent) {
    node.moved_ |= parent.moved;
    const int opacity = parent.opacity * node.opacity_ / kOpaque;
    if (!node.visible_ || opacity == 0) return false;

    const bool moved = std::exchange(node.moved_, false);
    if (moved) {
        node.drawnTransform_ = parent.transform * node.nodeToParent();
        node.drawnBounds_ = node.drawnTransform_.apply(boundsOf(node.size_));
    }
    const bool cached = !moved && parent.cached && node.paintedIn_ == parent.walk;
    const int lastStart = parent.lastStart + node.paintedAt_;
    const int start = canvas_.mesh().quadCount();
    node.paintedIn_ = canvas_.frame();
    node.paintedAt_ = start - parent.start;
    if (cached && !node.pending_) {
        canvas_.repeat(lastStart, node.paintedCount_);
        return false;
    }

    const uint32_t walk = std::exchange(node.walkedIn_, canvas_.frame());
    const bool grey = parent.grey || node.isGrey();
    const Inherited inherited{node.drawnTransform_,
                              moved,
                              opacity,
                              parent.grey || node.grey_ == Node::Grey::Subtree,
                              cached,
                              lastStart,
                              walk,
                              start};
    const Children children = node.children_;
    size_t behind = 0;
    while (behind < children.size() && children[behind]->z_ < 0) ++behind;
    bool pending = visitChildren(node, children.first(behind), inherited);
    pending |= drawSelf(node, inherited, grey);
    pending |= visitChildren(node, children.subspan(behind), inherited);
    node.paintedCount_ = canvas_.mesh().quadCount() - start;
    node.pending_ = pending;
    return pending;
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
        return false;
    }
    canvas_.pushClip(box);
    const Rect outer = std::exchange(clip_, canvas_.clip());
    for (const Ref<Node>& child : children) pending |= visit(*child, inherited);
    clip_ = outer;
    canvas_.popClip();
    return pending;
}

bool ScenePainter::drawSelf(Node& node, const Inherited& inherited, bool grey) {
    const int start = canvas_.mesh().quadCount();
    if (inherited.cached && !node.redraw_) {
        canvas_.repeat(inherited.lastStart + node.ownAt_, node.ownCount_);
    } else {
        node.redraw_ = false;
        // A node without a size may draw anywhere: a line does.
        if (node.drawnBounds_.intersects(clip_) || node.size_ == Size{}) {
            const auto alpha = static_cast<uint8_t>(node.color_.a * inherited.opacity / kOpaque);
            canvas_.setState({node.drawnTransform_, node.color_.withAlpha(alpha), grey});
            protect([&] { node.draw(canvas_); });
            node.redraw_ = canvas_.takeRedrawRequest();
        }
    }
    node.ownAt_ = start - inherited.start;
    node.ownCount_ = canvas_.mesh().quadCount() - start;
    return node.redraw_;
}
