#include "app/views/common/Effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"

namespace {

constexpr double kSecondsWithoutClip = 0.1;
constexpr float kResultHeight = 416;
constexpr int kEffectZ = 100;

Ref<Node> loadEffect(std::string_view file) {
    return !file.empty() && hasLayout(file) ? loadLayout(file) : nullptr;
}

void playOnce(Node& effect, std::string_view clip, const Callback<>& ended) {
    const Callback<> finish = unowned([weak = Weak<Node>(effect), ended] {
        ended();
        if (const Ref<Node> node = weak.lock()) node->removeFromParent();
    });
    if (!effect.timeline().hasClip(clip)) {
        effect.after(kSecondsWithoutClip, finish);
        return;
    }
    effect.timeline().setLastFrameCallFunc(finish);
    effect.timeline().play(clip);
}

}  // namespace

Ref<Node> createTimeline_autoRmoveSelf(std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect) playOnce(*effect, clip, ended);
    return effect;
}

Ref<Node> createTimeline_repeatePlay(std::string_view file, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect && effect->timeline().hasClip(clip)) effect->timeline().play(clip, true);
    return effect;
}

Node& playEffectOnce(Node& host, std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (!effect) {
        reportError(fmt::format("there is no animation '{}'", file));
        effect = make<Node>();
    }
    playOnce(*effect, clip, ended);
    host.addChild(effect, kEffectZ).centerInParent();
    return *effect;
}

void OpResultAni_AdjustPosition(Node& node, const Node* parent) {
    const Vec2 point{Director::getInstance().getVisibleSize().width / 2, kResultHeight};
    if (!parent) parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(point) : point);
}

namespace {

/// The hand reaches this far from its finger's tip each way, its tapping lift included, at scale 1.
constexpr float kHandReach = 56;
constexpr double kLookAgain = 0.2;
/// The room that the hand leaves between it and a text or a button, in points.
constexpr float kClearance = 16;
/// A node at most this many times as tall as the text it holds is the strip of a banner or caption.
constexpr float kStripRows = 2;
/// A pane at least this opaque (of 255) hides what was drawn under it.
constexpr int kHidingAlpha = 96;

/// What a hand must not cover, in the order drawn, and the panes about its target that hide what lies
/// under them.
struct Surroundings {
    struct Thing {
        Rect box;
        size_t order;
    };
    std::vector<Thing> things;
    std::vector<Thing> panes;
    size_t order = 0;
};

bool isPane(const Node& node) {
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return panel && (panel->hasPicture() || panel->getBackgroundColor().a >= kHidingAlpha);
}

void survey(const Node& node, const Node& target, const Node& hand, Surroundings& out) {
    if (!node.isVisible() || node.getOpacity() == 0 || &node == &hand) return;
    const size_t order = out.order++;
    if (&node == &target) return;
    if (target.isDescendantOf(node)) {
        if (isPane(node)) out.panes.push_back({node.getWorldBox(), order});
    } else if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        const Rect text = label->getWorldBox();
        out.things.push_back({text, order});
        // The strip that holds a banner's or a caption's line reads as part of it.
        const Node* strip = label->getParent();
        if (strip && strip->getWorldBox().size.height <= kStripRows * text.size.height)
            out.things.push_back({strip->getWorldBox(), order});
    } else if (dynamic_cast<const Button*>(&node) && node.isTouchEnabled()) {
        out.things.push_back({node.getWorldBox(), order});
    }
    for (const Ref<Node>& child : node.getChildren()) survey(*child, target, hand, out);
}

/// The texts and buttons that show about the hand: not those of its target, nor those hidden under a pane
/// that holds the target (its window's frame).
std::vector<Rect> obstacles(const Node& scene, const Node& target, const Node& hand) {
    Surroundings around;
    survey(scene, target, hand, around);
    std::vector<Rect> shown;
    for (const Surroundings::Thing& thing : around.things) {
        const bool hidden = std::ranges::any_of(around.panes, [&](const Surroundings::Thing& pane) {
            return pane.order > thing.order && pane.box.contains(thing.box.center());
        });
        if (!hidden) shown.push_back(thing.box);
    }
    return shown;
}

/// Where the hand can show: the screen, within every frame about it that clips.
Rect shownArea(const Node& hand) {
    Rect area{{}, Director::getInstance().getVisibleSize()};
    for (const Node* each = hand.getParent(); each; each = each->getParent()) {
        if (each->isClippingEnabled()) area = area.intersection(each->getWorldBox());
    }
    return area;
}

void turnClear(Node& hand, const Node& target) {
    const Node* parent = hand.getParent();
    Node* scene = Director::getInstance().getRunningScene();
    if (!parent || !scene) return;
    const Vec2 tip = hand.getWorldBox().center();
    const Vec2 unit = parent->convertToWorldSpace({1, 0}) - parent->convertToWorldSpace({0, 0});
    const float size = std::abs(hand.getScaleX()) * std::hypot(unit.x, unit.y);
    const float reach = kHandReach * size;
    const Rect shown = shownArea(hand);
    const std::vector<Rect> around = obstacles(*scene, target, hand);
    const Vec2 magnitude{std::abs(hand.getScaleX()), std::abs(hand.getScaleY())};
    // The first corner in sight and clear; failing that, the one in sight that covers the least of them.
    std::optional<Vec2> best;
    float leastCovered = 0;
    for (const float up : {1.F, -1.F}) {
        for (const float side : {1.F, -1.F}) {
            const Rect area{{side > 0 ? tip.x : tip.x - reach, up > 0 ? tip.y - reach : tip.y},
                            {reach, reach}};
            if (!shown.contains(area.origin) || !shown.contains(area.origin + Vec2{reach, reach})) continue;
            const Rect room{area.origin - Vec2{kClearance, kClearance},
                            {reach + 2 * kClearance, reach + 2 * kClearance}};
            if (std::ranges::none_of(around, [&](const Rect& box) { return box.intersects(room); })) {
                hand.setScale(side * magnitude.x, up * magnitude.y);
                return;
            }
            float covered = 0;
            for (const Rect& box : around) {
                const Rect shared = box.intersection(area);
                if (!shared.empty()) covered += shared.size.width * shared.size.height;
            }
            if (!best || covered < leastCovered) {
                best = Vec2{side, up};
                leastCovered = covered;
            }
        }
    }
    if (best) {
        hand.setScale(best->x * magnitude.x, best->y * magnitude.y);
        return;
    }
    // Never wholly in sight: the side that keeps more of it so.
    hand.setScale((tip.x + reach > shown.right() ? -1 : 1) * magnitude.x, magnitude.y);
}

}  // namespace

void keepHandClear(Node& hand, Node* target) {
    const auto look = [](const Weak<Node>& shown, const Weak<Node>& aim) {
        const Ref<Node> node = shown.lock();
        const Ref<Node> at = aim.lock();
        if (!node) return;
        if (const Node* own = at ? at.get() : node->getParent()) turnClear(*node, *own);
    };
    hand.after(0, unowned([look, shown = Weak<Node>(hand), aim = Weak<Node>(target)] { look(shown, aim); }));
    hand.every(kLookAgain, unowned([look, shown = Weak<Node>(hand), aim = Weak<Node>(target)](double) {
                   look(shown, aim);
               }));
}
