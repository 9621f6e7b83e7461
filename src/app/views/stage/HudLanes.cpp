#include "app/views/stage/HudLanes.h"

#include <algorithm>
#include <cmath>

#include "app/views/stage/UIRootView.h"
#include "base/Text.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

/// Between candidate places, in points.
constexpr float kStep = 8;
/// Kept between an overlay and what it keeps clear of, so that they only touch.
constexpr float kMargin = 2;
constexpr float kSidewaysWeight = 2;
constexpr float kBackdropShare = 0.9F;

Rect screen() {
    return {{}, Director::getInstance().getVisibleSize()};
}

Rect grown(const Rect& box, float by) {
    return {{box.origin.x - by, box.origin.y - by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

class Collector {
public:
    explicit Collector(const Node* skipped) : skipped_(skipped) {}

    /// Shown buttons and texts below `node`, within what clips them.
    void addHud(const Node& node, Rect within) {
        if (!node.isVisible() || node.getOpacity() == 0 || &node == skipped_) return;
        const Rect box = node.getWorldBox().intersection(within);
        if (node.isClippingEnabled()) within = box;
        const auto* label = dynamic_cast<const Label*>(&node);
        const bool reads = label && !trim(label->getString()).empty();
        // A touch catcher over the whole screen is no button.
        const bool taps =
            node.isTouchEnabled() &&
            box.size.width * box.size.height < kBackdropShare * screen().size.width * screen().size.height;
        if ((reads || taps) && !box.empty()) boxes.push_back(box);
        for (const Ref<Node>& child : node.getChildren()) addHud(*child, within);
    }

    /// The names over the people of the world, and the player's figure.
    void addWorld(const Node& node, bool underPlayer) {
        if (!node.isVisible() || node.getOpacity() == 0) return;
        underPlayer |= node.getName() == "mainPlayer";
        const bool isName = (node.getName() == "unitName" || node.getName() == "unitTitle") &&
                            dynamic_cast<const Label*>(&node) &&
                            !trim(static_cast<const Label&>(node).getString()).empty();
        if (isName || (underPlayer && node.getName() == "figure")) {
            const Rect box = node.getWorldBox().intersection(screen());
            if (!box.empty()) boxes.push_back(box);
            return;
        }
        for (const Ref<Node>& child : node.getChildren()) addWorld(*child, underPlayer);
    }

    std::vector<Rect> boxes;

private:
    const Node* skipped_;
};

std::vector<Rect> collect(const Node* skipped) {
    const Node* hud = UIRootView::getMainUIView();
    const Node* scene = Director::getInstance().getRunningScene();
    if (!hud || !scene) return {};
    Collector collector(skipped);
    collector.addHud(*hud, screen());
    if (const Node* world = scene->seek("GameView")) collector.addWorld(*world, false);
    return collector.boxes;
}

}  // namespace

namespace HudLanes {

Rect shownBox(const Node& node) {
    Rect box = node.getWorldBox();
    if (!box.empty()) return box;
    for (const Ref<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Rect inner = shownBox(*child);
        if (!inner.empty()) box = box.empty() ? inner : box.united(inner);
    }
    return box;
}

std::vector<Rect> keptClear() {
    return collect(nullptr);
}

std::optional<Rect> findRoom(Size size, Vec2 preferred, const std::vector<Rect>& taken, const Rect& bounds) {
    std::vector<Rect> clear;
    clear.reserve(taken.size());
    for (const Rect& box : taken) clear.push_back(grown(box, kMargin));
    std::vector<std::pair<float, Vec2>> places;
    const float lowest = bounds.bottom() + size.height / 2;
    const float leftmost = bounds.left() + size.width / 2;
    for (float y = lowest; y <= bounds.top() - size.height / 2; y += kStep) {
        for (float x = leftmost; x <= bounds.right() - size.width / 2; x += kStep) {
            const float across = (x - preferred.x) * kSidewaysWeight;
            places.emplace_back(std::hypot(across, y - preferred.y), Vec2{x, y});
        }
    }
    // The preferred place itself comes first when it fits the bounds.
    if (bounds.contains(preferred)) places.emplace_back(-1.0F, preferred);
    std::ranges::sort(places, {}, &std::pair<float, Vec2>::first);
    for (const auto& [distance, middle] : places) {
        const Rect box{{middle.x - size.width / 2, middle.y - size.height / 2}, size};
        if (box.left() < bounds.left() || box.right() > bounds.right() || box.bottom() < bounds.bottom() ||
            box.top() > bounds.top())
            continue;
        if (std::ranges::none_of(clear, [&](const Rect& other) { return other.intersects(box); })) return box;
    }
    return std::nullopt;
}

Vec2 shiftToRoom(const Rect& box, const Node* skipped, const std::vector<Rect>& also) {
    std::vector<Rect> taken = collect(skipped);
    taken.insert(taken.end(), also.begin(), also.end());
    const std::optional<Rect> room = findRoom(box.size, box.center(), taken, screen());
    return room ? room->center() - box.center() : Vec2{};
}

Rect placeClear(Node& overlay, const std::vector<Rect>& also) {
    const Rect now = shownBox(overlay);
    const Vec2 shift = shiftToRoom(now, &overlay, also);
    if (const Node* parent = overlay.getParent()) {
        const Vec2 from = parent->convertToNodeSpace(now.center());
        const Vec2 to = parent->convertToNodeSpace(now.center() + shift);
        overlay.setPosition(overlay.getPosition() + (to - from));
    }
    return {now.origin + shift, now.size};
}

}  // namespace HudLanes
