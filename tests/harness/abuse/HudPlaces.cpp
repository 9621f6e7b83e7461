#include "tests/harness/abuse/HudPlaces.h"

#include <fmt/core.h>

#include <array>

#include "app/views/hud/MainUIView.h"
#include "app/views/hud/tasks/MainUIPanel_taskAndTroop.h"
#include "engine/testing/Driver.h"

namespace {

/// How far an element may stand from its place, in points: less than any step that moves a row.
constexpr float kPlaceTolerance = 1;

/// Whether the node and every parent are shown and not faded out of sight.
bool isSeen(const Node& node) {
    if (!node.isShown()) return false;
    for (const Node* each = &node; each; each = each->getParent()) {
        if (each->shownOpacity() == 0) return false;
    }
    return true;
}

/// The slot of the HUD's root that holds `node`.
const Node* slotOf(const Node& node, const Node& root) {
    const Node* each = &node;
    while (each->getParent() && each->getParent() != &root) each = each->getParent();
    return each->getParent() == &root ? each : nullptr;
}

/// Whether the game has hidden or taken `node` within its slot, as it does a button whose time is over.
bool isTakenAway(const Node& node, const Node& slot) {
    if (!node.isRunning()) return true;
    for (const Node* each = &node; each && each != &slot; each = each->getParent()) {
        if (!each->isVisible()) return true;
    }
    return false;
}

/// Whether an ancestor within the slot clips `node`: the lines of a strip or a list, which scroll.
bool isScrolled(const Node& node, const Node& slot) {
    for (const Node* each = node.getParent(); each && each != &slot; each = each->getParent()) {
        if (each->isClippingEnabled()) return true;
    }
    return false;
}

std::string pathOf(const Node& node, const Node& root) {
    std::string path = node.getName();
    for (const Node* each = node.getParent(); each && each != &root; each = each->getParent()) {
        if (!each->getName().empty()) path = each->getName() + "/" + path;
    }
    return path;
}

bool near(Vec2 one, Vec2 other) {
    return std::abs(one.x - other.x) <= kPlaceTolerance && std::abs(one.y - other.y) <= kPlaceTolerance;
}

/// A row grows and shrinks with its buttons from the corner that it is anchored at, which stays.
bool samePlace(const Rect& one, const Rect& other) {
    const auto corners = [](const Rect& box) {
        return std::array{box.origin, box.origin + Vec2{box.size.width, 0},
                          box.origin + Vec2{0, box.size.height},
                          box.origin + Vec2{box.size.width, box.size.height}};
    };
    const auto ones = corners(one), others = corners(other);
    for (size_t corner = 0; corner < ones.size(); ++corner) {
        if (near(ones[corner], others[corner])) return true;
    }
    return false;
}

}  // namespace

HudPlaces::HudPlaces() {
    const MainUIView* hud = MainUIView::getInstance();
    if (!hud) return;
    const Node& root = hud->mainUIViewRootLayer();
    for (const Ref<Node>& slot : root.getChildren()) {
        if (!slot->getName().empty() && isSeen(*slot))
            elements_.push_back({slot, slot->getName(), slot->getWorldBox()});
    }
    for (const Ref<Node>& node : Driver::shownBelow(root)) {
        const Node* slot = slotOf(*node, root);
        if (node->isTouchEnabled() && !node->getName().empty() && slot && slot != node.get() &&
            !isScrolled(*node, *slot) && isSeen(*node))
            elements_.push_back({node, pathOf(*node, root), node->getWorldBox()});
    }
}

void HudPlaces::unfold() {
    MainUIView* hud = MainUIView::getInstance();
    if (!hud) return;
    hud->swtichGameStageShowStatusEx(true);
    hud->switchOpEx(false);
    hud->panel_taskAndTroop().TaskAction(false);
}

std::vector<std::string> HudPlaces::missing() const {
    const MainUIView* hud = MainUIView::getInstance();
    if (!hud) return {};
    const Node& root = hud->mainUIViewRootLayer();
    std::vector<std::string> found;
    for (const Element& element : elements_) {
        const Ref<Node> node = element.node.lock();
        const Node* slot = node ? slotOf(*node, root) : nullptr;
        if (!slot || (slot != node.get() && isTakenAway(*node, *slot))) continue;
        const Rect now = node->getWorldBox();
        if (!isSeen(*node)) {
            found.push_back(fmt::format("the HUD's {} no longer shows", element.path));
        } else if (slot == node.get() && !samePlace(now, element.box)) {
            found.push_back(fmt::format(
                "the HUD's {} stands at {:.0f},{:.0f} {:.0f}x{:.0f}, not at {:.0f},{:.0f} "
                "{:.0f}x{:.0f}",
                element.path, now.origin.x, now.origin.y, now.size.width, now.size.height,
                element.box.origin.x, element.box.origin.y, element.box.size.width, element.box.size.height));
        }
    }
    return found;
}
