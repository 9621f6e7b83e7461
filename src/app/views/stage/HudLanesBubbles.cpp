#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/HudLanesScene.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

// Speech bubbles beside what they speak for: where one finds room, and the HUD's buttons that fold under it.

namespace {

constexpr double kFoldCheckSeconds = 0.25;

/// A button folded for an overlay.
struct Fold {
    Weak<Node> button;
    Weak<Node> overlay;
};

std::vector<Fold>& folds() {
    static std::vector<Fold> all;
    return all;
}

using HudLaneScene::collectAll;
using HudLaneScene::Collector;
using HudLaneScene::screen;
using HudLaneScene::steadyReading;

/// The HUD's control (a button, a touchable icon) that `owner` is or stands in, which may fold away under a
/// bubble for `target`: not `target` itself nor what holds it. Null for a name, the clock or any other text
/// outside a control.
Node* foldable(const Node* owner, const Node& target) {
    for (const Node* each = owner; each; each = each->getParent()) {
        if (isControl(*each)) {
            if (each == &target || target.isDescendantOf(*each)) return nullptr;
            return const_cast<Node*>(each);
        }
    }
    return nullptr;
}

/// What a bubble may lie over: a box kept clear of, grown to its margin, what it is of, and the button that
/// folds under it, found once it is needed: null where what it is of may not fold.
struct Under {
    Rect clear;
    const Node* owner;
    std::optional<Node*> button = std::nullopt;
};

/// The buttons that `box` lies over among `under`, for a bubble for `target`; null when it lies over anything
/// that may not fold.
std::optional<std::vector<Node*>> foldsAmong(std::span<Under> under, const Rect& box, const Node& target) {
    std::vector<Node*> folded;
    for (Under& each : under) {
        if (!each.clear.intersects(box)) continue;
        if (!each.button) each.button = foldable(each.owner, target);
        Node* button = *each.button;
        if (!button) return std::nullopt;
        if (std::ranges::find(folded, button) == folded.end()) folded.push_back(button);
    }
    return folded;
}

}  // namespace

namespace HudLanes {

/// As `roomBeside`, keeping clear of the monsters' names too `withMonsterNames`.
static std::optional<BubbleRoom> roomBesideKeeping(const Node& target, Size size, float gap,
                                                   const Node* skipped, bool withMonsterNames) {
    const Rect reach = reachOf(target, skipped);
    // A bubble belongs to the HUD's button, and stands over the people of the world as the HUD does.
    const Collector kept = collectAll(skipped, withMonsterNames, false);
    // Every place tried lies within this much of the reach: only what meets it may lie under one. What lies
    // within the reach is the target's own, as is the glow about it, which the bubble's tail reaches into.
    const Rect around = grown(reach, gap + size.width + size.height);
    std::vector<Under> under;
    for (size_t index = 0; index < kept.boxes.size(); ++index) {
        const Rect& box = kept.boxes[index];
        const Node* owner = kept.owners[index];
        const Rect clear = grown(box, kMargin);
        if (clear.intersects(around) && box.intersection(reach) != box && owner != &target)
            under.push_back({clear, owner});
    }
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
                std::optional<std::vector<Node*>> folded = foldsAmong(under, box, target);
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

std::optional<BubbleRoom> roomBeside(const Node& target, Size size, float gap, const Node* skipped) {
    // Clear of the monsters' names where a side has that room, else over them, as the HUD stands over the
    // world they roam; a person's name is kept clear in any case.
    std::optional<BubbleRoom> strict = roomBesideKeeping(target, size, gap, skipped, true);
    if (!strict || !strict->folded.empty()) {
        std::optional<BubbleRoom> loose = roomBesideKeeping(target, size, gap, skipped, false);
        if (loose && loose->folded.empty()) return loose;
    }
    return strict;
}

void foldWhileShown(const std::vector<Node*>& buttons, Node& overlay) {
    std::erase_if(folds(), [](const Fold& each) { return !each.button.lock() || !each.overlay.lock(); });
    bool folding = false;
    for (Node* button : buttons) {
        // Once for each overlay, however often it asks.
        if (std::ranges::any_of(folds(), [&](const Fold& each) {
                return each.button.is(*button) && each.overlay.is(overlay);
            }))
            continue;
        folds().push_back({Weak<Node>(*button), Weak<Node>(overlay)});
        folding = true;
        // A yield, so that a fade of the button's own goes on unseen and another overlay's fold holds.
        button->addYield();
        auto watch = std::make_shared<Handle>();
        *watch = button->every(
            kFoldCheckSeconds,
            unowned([watch, folded = Weak<Node>(*button), shown = Weak<Node>(overlay)](double) {
                const Ref<Node> over = shown.lock();
                const Ref<Node> node = folded.lock();
                // It comes back too once what covered it has moved off it.
                if (over && node && over->isRunning() && over->isVisible() &&
                    shownBox(*over).intersects(node->getWorldBox()))
                    return;
                std::erase_if(folds(), [&](const Fold& each) {
                    return each.button.lock().get() == node.get() && each.overlay.lock().get() == over.get();
                });
                if (node) node->dropYield();
                watch->cancel();
            }));
    }
    // A folded button is out of what the others keep clear of.
    if (HudLanes::SteadyScene::Reading* steady = steadyReading(); steady && folding) steady->hud.reset();
}

bool pointBubble(Node& bubble, const Node& speaksFor) {
    const Ref<Node> tail = bubble.getChildByName("tail");
    const Rect now = bubble.getWorldBox();
    if (!tail || bubble.getContentSize().width <= 0 || !bubble.getParent()) return false;
    const float scale = now.size.width / bubble.getContentSize().width;
    const float length = tail->getContentSize().height;
    // The tail overlaps the bubble's border by a point.
    const std::optional<HudLanes::BubbleRoom> room =
        roomBeside(speaksFor, now.size, (length - 1) * scale, &bubble);
    if (!room) return false;
    standInRoom(bubble, *room);
    foldWhileShown(room->folded, bubble);
    return true;
}

void standInRoom(Node& bubble, const BubbleRoom& room) {
    Node& tail = *bubble.getChildByName("tail");
    const Node& parent = *bubble.getParent();
    bubble.setPosition(bubble.getPosition() + parent.convertToNodeSpace(room.box.center()) -
                       parent.convertToNodeSpace(bubble.getWorldBox().center()));
    const float length = tail.getContentSize().height;
    const Vec2 tip = bubble.convertToNodeSpace(room.tip);
    tail.setAnchorPoint(Anchor::Center);
    tail.setPosition({tip.x - room.way.x * length / 2, tip.y - room.way.y * length / 2});
    constexpr float kQuarter = 90;
    tail.setRotation(room.way.y > 0   ? 0
                     : room.way.y < 0 ? 2 * kQuarter
                     : room.way.x > 0 ? kQuarter
                                      : -kQuarter);
}

}  // namespace HudLanes
