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
    ScenePainter(canvas).visit(scene, {Affine{}, false, kOpaque, false});
}

void ScenePainter::visit(Node& node, const Inherited& parent) {
    node.moved_ |= parent.moved;
    const int opacity = parent.opacity * node.opacity_ / kOpaque;
    if (!node.visible_ || opacity == 0) return;

    const bool moved = std::exchange(node.moved_, false);
    if (moved) {
        node.drawnTransform_ = parent.transform * node.nodeToParent();
        node.drawnBounds_ = node.drawnTransform_.apply(boundsOf(node.size_));
    }
    const bool grey = parent.grey || node.isGrey();
    if (node.children_.empty()) return drawSelf(node, opacity, grey);

    const Inherited inherited{node.drawnTransform_, moved, opacity,
                              parent.grey || node.grey_ == Node::Grey::Subtree};
    const Children children = node.children_;
    size_t behind = 0;
    while (behind < children.size() && children[behind]->z_ < 0) ++behind;
    if (behind > 0) visitChildren(node, children.first(behind), inherited);
    drawSelf(node, opacity, grey);
    visitChildren(node, children.subspan(behind), inherited);
}

void ScenePainter::visitChildren(const Node& node, Children children, const Inherited& inherited) {
    if (!node.clips_) {
        for (const Ref<Node>& child : children) visit(*child, inherited);
        return;
    }
    const Rect box = node.drawnTransform_.apply(Rect{{}, node.size_});
    if (box.empty() || !box.intersects(clip_)) {
        for (const Ref<Node>& child : children) child->moved_ |= inherited.moved;
        return;
    }
    canvas_.pushClip(box);
    const Rect outer = std::exchange(clip_, canvas_.clip());
    for (const Ref<Node>& child : children) visit(*child, inherited);
    clip_ = outer;
    canvas_.popClip();
}

void ScenePainter::drawSelf(const Node& node, int opacity, bool grey) {
    // A node without a size may draw anywhere: a line does.
    if (!node.drawnBounds_.intersects(clip_) && node.size_ != Size{}) return;
    const auto alpha = static_cast<uint8_t>(node.color_.a * opacity / kOpaque);
    canvas_.setState({node.drawnTransform_, node.color_.withAlpha(alpha), grey});
    protect([&] { node.draw(canvas_); });
}
