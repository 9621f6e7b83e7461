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

/// The buttons folded for one overlay, and the one watch that unfolds them. However the watch ends (the
/// overlay hidden, moved off them or gone from the scene, which ends its timers), its last hold of this
/// unfolds what is still folded, so a fold lasts no longer than its overlay.
struct OverlayFolds {
    OverlayFolds() = default;
    OverlayFolds(const OverlayFolds&) = delete;
    OverlayFolds& operator=(const OverlayFolds&) = delete;
    ~OverlayFolds() {
        for (const Weak<Node>& button : buttons) {
            if (const Ref<Node> node = button.lock()) node->dropYield();
        }
    }

    Weak<Node> overlay;
    std::vector<Weak<Node>> buttons;
    Handle watch;
};

/// Every overlay's folds while its watch runs.
std::vector<std::weak_ptr<OverlayFolds>>& folds() {
    static std::vector<std::weak_ptr<OverlayFolds>> all;
    return all;
}

/// Unfolds what `folds` holds that its overlay no longer lies over, and ends its watch once nothing is left.
void unfoldUncovered(OverlayFolds& folds) {
    const Ref<Node> over = folds.overlay.lock();
    const bool shows = over && over->isRunning() && over->isVisible();
    const std::optional<Rect> shown = shows ? std::optional(HudLanes::shownBox(*over)) : std::nullopt;
    std::erase_if(folds.buttons, [&](const Weak<Node>& button) {
        const Ref<Node> node = button.lock();
        // It comes back too once what covered it has moved off it.
        if (node && shown && shown->intersects(node->getWorldBox())) return false;
        if (node) node->dropYield();
        return true;
    });
    if (folds.buttons.empty()) folds.watch.cancel();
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
    std::erase_if(folds(), [](const std::weak_ptr<OverlayFolds>& each) { return each.expired(); });
    // What does not show over them folds nothing: the watch, the overlay's, would not run.
    if (buttons.empty() || !overlay.isRunning()) return;
    auto found = std::ranges::find_if(folds(), [&](const std::weak_ptr<OverlayFolds>& each) {
        const std::shared_ptr<OverlayFolds> held = each.lock();
        return held && held->watch.isLive() && held->overlay.is(overlay);
    });
    std::shared_ptr<OverlayFolds> mine = found != folds().end() ? found->lock() : nullptr;
    bool folding = false;
    for (Node* button : buttons) {
        // Once for each overlay, however often it asks.
        if (mine &&
            std::ranges::any_of(mine->buttons, [&](const Weak<Node>& each) { return each.is(*button); }))
            continue;
        if (!mine) {
            // One watch for all that the overlay folds, however many come under it while it shows: the
            // overlay's own, so that it ends with it.
            mine = std::make_shared<OverlayFolds>();
            mine->overlay = Weak<Node>(overlay);
            mine->watch =
                overlay.every(kFoldCheckSeconds, unowned([mine](double) { unfoldUncovered(*mine); }));
            folds().push_back(mine);
        }
        mine->buttons.emplace_back(*button);
        folding = true;
        // A yield, so that a fade of the button's own goes on unseen and another overlay's fold holds.
        button->addYield();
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
