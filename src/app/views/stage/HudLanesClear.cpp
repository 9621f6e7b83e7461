// What the lanes keep clear of.
#include "app/views/stage/HudLanesClear.h"

#include <algorithm>
#include <optional>

#include "app/views/stage/HudLanesScene.h"
#include "engine/animation/Effect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace {

using HudLaneScene::collectAll;
using HudLaneScene::Cover;
using HudLaneScene::FrameClearance;
using HudLaneScene::frontCover;

/// `shownBox` of a node that lies at `world`: each child's place is found from its parent's, as
/// `nodeToWorld` multiplies it out, rather than from the scene up again, and its children are read in place.
Rect shownBoxAt(const Node& node, const Affine& world) {
    Rect box = world.apply(Rect{{}, node.getContentSize()});
    // An effect draws its picture about its point, scaled as the node is.
    const auto* effect = dynamic_cast<const Effect*>(&node);
    if (box.empty() && effect && effect->picture()) {
        const Size size = effect->picture()->size;
        box = world.apply(Rect{{-size.width / 2, -size.height / 2}, size});
    }
    // What it clips shows only within it, as a marquee's texts do.
    if (node.isClippingEnabled() && !box.empty()) return box;
    for (const Ref<Node>& child : node.heldChildren()) {
        if (!child->isVisible()) continue;
        // A widget may hold its children in an inner node of its own (a scroll view's content).
        const Node* holder = child->getParent();
        const Rect inner =
            shownBoxAt(*child, (holder == &node ? world : holder->nodeToWorld()) * child->nodeToParent());
        if (!inner.empty()) box = box.empty() ? inner : box.united(inner);
    }
    return box;
}

}  // namespace

namespace HudLanes {

Rect shownBox(const Node& node) {
    return shownBoxAt(node, node.nodeToWorld());
}

Rect withGlows(const Node& button, Rect box, HandRings rings) {
    for (const Ref<Node>& child : button.getChildren()) {
        if (!child->isVisible() || child->shownOpacity() == 0) continue;
        const auto* effect = dynamic_cast<const Effect*>(child.get());
        if (effect && child->getContentSize().width <= 0 &&
            (!effect->picture() || rings == HandRings::Counted)) {
            const Size size = rings == HandRings::Counted ? effect->extent() : effect->reach();
            box = box.united(child->nodeToWorld().apply(Rect{{-size.width / 2, -size.height / 2}, size}));
        }
        box = withGlows(*child, box, rings);
    }
    return box;
}

std::vector<Rect> keptClear() {
    return collectAll(nullptr, true, false).boxes;
}

std::vector<Rect> keptClearInSight() {
    return inSight(keptClear());
}

std::vector<Rect> inSight(std::vector<Rect> boxes) {
    const std::optional<Cover> front = frontCover();
    if (!front) return boxes;
    std::vector<Rect> frames{front->frame};
    for (const Cover& beneath : HudLaneScene::coversBeneath(*front)) frames.push_back(beneath.frame);
    // Each frame takes out of the boxes what it hides; a button half under it keeps its other half.
    for (const Rect& frame : frames) {
        std::vector<Rect> left;
        for (const Rect& box : boxes) {
            if (!box.intersects(frame)) {
                left.push_back(box);
                continue;
            }
            const float low = std::max(box.bottom(), frame.bottom());
            const float high = std::min(box.top(), frame.top());
            const auto keep = [&left](float x0, float y0, float x1, float y1) {
                if (x1 > x0 && y1 > y0) left.push_back({{x0, y0}, {x1 - x0, y1 - y0}});
            };
            keep(box.left(), box.bottom(), box.right(), low);
            keep(box.left(), high, box.right(), box.top());
            keep(box.left(), low, frame.left(), high);
            keep(frame.right(), low, box.right(), high);
        }
        boxes = std::move(left);
    }
    return boxes;
}

std::vector<Rect> keptClearBy(const Node& moved, bool withNpcNames) {
    return collectAll(&moved, false, false, FrameClearance::TitleAndEdges, withNpcNames).boxes;
}

}  // namespace HudLanes
