#include "app/views/stage/HudLanes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/views/stage/UIRootView.h"
#include "base/Text.h"
#include "engine/animation/Effect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

/// Between candidate places, in points.
constexpr float kStep = 8;
/// Kept between an overlay and what it keeps clear of, so that they only touch.
constexpr float kMargin = 2;
constexpr float kSidewaysWeight = 2;
constexpr float kBackdropShare = 0.9F;
constexpr double kRecheckSeconds = 0.5;
constexpr double kFoldCheckSeconds = 0.25;
constexpr int kOpaque = 255;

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
        // What is fading in already takes its room.
        if (!node.isVisible() || &node == skipped_) return;
        if (node.getOpacity() == 0 && node.getNumberOfRunningActions() == 0) return;
        const Rect box = node.getWorldBox().intersection(within);
        if (node.isClippingEnabled()) within = box;
        const auto* label = dynamic_cast<const Label*>(&node);
        const bool reads = label && !trim(label->getString()).empty();
        // A touch catcher over the whole screen is no button.
        const bool taps =
            node.isTouchEnabled() &&
            box.size.width * box.size.height < kBackdropShare * screen().size.width * screen().size.height;
        if ((reads || taps) && !box.empty()) add(box, &node);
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
            if (!box.empty()) add(box, nullptr);
            return;
        }
        for (const Ref<Node>& child : node.getChildren()) addWorld(*child, underPlayer);
    }

    std::vector<Rect> boxes;
    /// What each box is of: null for the world's.
    std::vector<const Node*> owners;

private:
    void add(const Rect& box, const Node* owner) {
        boxes.push_back(box);
        owners.push_back(owner);
    }

    const Node* skipped_;
};

Collector collectAll(const Node* skipped) {
    Collector collector(skipped);
    const Node* hud = UIRootView::getMainUIView();
    const Node* scene = Director::getInstance().getRunningScene();
    if (!hud || !scene) return collector;
    collector.addHud(*hud, screen());
    if (const Node* world = scene->seek("GameView")) collector.addWorld(*world, false);
    return collector;
}

std::vector<Rect> collect(const Node* skipped) {
    return collectAll(skipped).boxes;
}

/// The HUD button that `owner` is or stands in, which may fold away under a bubble for `target`: not
/// `target` itself nor what holds it. Null for a name, the clock or any other text outside a button.
Node* foldable(const Node* owner, const Node& target) {
    for (const Node* each = owner; each; each = each->getParent()) {
        if (dynamic_cast<const Button*>(each) && each->isTouchEnabled()) {
            if (each == &target || target.isDescendantOf(*each)) return nullptr;
            return const_cast<Node*>(each);
        }
    }
    return nullptr;
}

/// The buttons that `box` lies over among `kept` (each grown to `clear`), without what lies within `reach`;
/// null when it lies over anything that may not fold.
std::optional<std::vector<Node*>> foldsAmong(const Collector& kept, const std::vector<Rect>& clear,
                                             const Rect& box, const Node& target, const Rect& reach) {
    std::vector<Node*> folded;
    for (size_t index = 0; index < clear.size(); ++index) {
        if (!clear[index].intersects(box) || kept.boxes[index].intersection(reach) == kept.boxes[index])
            continue;
        Node* button = foldable(kept.owners[index], target);
        if (!button) return std::nullopt;
        if (std::ranges::find(folded, button) == folded.end()) folded.push_back(button);
    }
    return folded;
}

}  // namespace

namespace HudLanes {

Rect shownBox(const Node& node) {
    Rect box = node.getWorldBox();
    // An effect draws its picture about its point.
    const auto* effect = dynamic_cast<const Effect*>(&node);
    if (box.empty() && effect && effect->picture()) {
        const Vec2 at = node.convertToWorldSpace({});
        const Size size = effect->picture()->size;
        box = {{at.x - size.width / 2, at.y - size.height / 2}, size};
    }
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

Rect reachOf(const Node& target, const Node* skipped) {
    Rect reach = target.getWorldBox();
    const auto add = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible() || &node == skipped) return;
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !trim(label->getString()).empty()) reach = reach.united(node.getWorldBox());
        for (const Ref<Node>& child : node.getChildren()) self(self, *child);
    };
    for (const Ref<Node>& child : target.getChildren()) add(add, *child);
    return reach;
}

std::optional<BubbleRoom> roomBeside(const Node& target, Size size, float gap, const Node* skipped) {
    const Rect reach = reachOf(target, skipped);
    const Collector kept = collectAll(skipped);
    std::vector<Rect> clear;
    for (const Rect& box : kept.boxes) clear.push_back(grown(box, kMargin));
    const Rect bounds = screen();
    const Vec2 middle = reach.center();
    // Each side: the way to the tip, and the box's middle with no slide.
    const std::array<std::pair<Vec2, Vec2>, 4> sides = {{
        {{0, 1}, {middle.x, reach.bottom() - gap - size.height / 2}},
        {{1, 0}, {reach.left() - gap - size.width / 2, middle.y}},
        {{-1, 0}, {reach.right() + gap + size.width / 2, middle.y}},
        {{0, -1}, {middle.x, reach.top() + gap + size.height / 2}},
    }};
    // The tail keeps this far from the bubble's corners.
    constexpr float kCorner = 12;
    // The first place clear of all, else the one that folds the fewest buttons and covers nothing else.
    std::optional<BubbleRoom> best;
    for (const auto& [way, home] : sides) {
        const bool across = way.y != 0;
        const float slack = std::max(0.0F, (across ? size.width : size.height) / 2 - kCorner);
        for (float slide = 0; slide <= slack; slide += kStep) {
            for (const float sign : {1.0F, -1.0F}) {
                const Vec2 at =
                    across ? Vec2{home.x + sign * slide, home.y} : Vec2{home.x, home.y + sign * slide};
                const Rect box{{at.x - size.width / 2, at.y - size.height / 2}, size};
                if (box.left() < bounds.left() || box.right() > bounds.right() ||
                    box.bottom() < bounds.bottom() || box.top() > bounds.top())
                    continue;
                std::optional<std::vector<Node*>> folded = foldsAmong(kept, clear, box, target, reach);
                if (!folded || (best && best->folded.size() <= folded->size())) continue;
                const Vec2 tip = across ? Vec2{middle.x, way.y > 0 ? reach.bottom() : reach.top()}
                                        : Vec2{way.x > 0 ? reach.left() : reach.right(), middle.y};
                best = BubbleRoom{box, tip, way, std::move(*folded)};
                if (best->folded.empty()) return best;
            }
        }
    }
    return best;
}

void foldWhileShown(const std::vector<Node*>& buttons, Node& overlay) {
    for (Node* button : buttons) {
        button->setOpacity(0);
        auto watch = std::make_shared<Handle>();
        *watch =
            button->every(kFoldCheckSeconds,
                          unowned([watch, folded = Weak<Node>(*button), shown = Weak<Node>(overlay)](double) {
                              const Ref<Node> over = shown.lock();
                              if (over && over->isRunning() && over->isVisible()) return;
                              if (const Ref<Node> node = folded.lock()) node->setOpacity(kOpaque);
                              watch->cancel();
                          }));
    }
}

bool isCrowded(const Rect& box, const Node* skipped) {
    return std::ranges::any_of(collect(skipped), [&](const Rect& kept) { return kept.intersects(box); });
}

void keepClear(Node& overlay) {
    overlay.every(kRecheckSeconds, unowned([shown = Weak<Node>(overlay)](double) {
                      const Ref<Node> node = shown.lock();
                      if (node && node->isVisible() && isCrowded(shownBox(*node), node.get()))
                          placeClear(*node);
                  }));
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
