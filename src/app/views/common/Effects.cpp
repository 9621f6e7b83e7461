#include "app/views/common/Effects.h"

#include <fmt/core.h>

#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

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

/// The hand reaches this far from its finger's tip each way, its tapping lift included.
constexpr float kHandReach = 56;
constexpr double kLookAgain = 0.5;
/// The room that the hand leaves between it and a text, in points.
constexpr float kClearance = 16;
/// A node at most this many times as tall as the text it holds is the strip of a banner or caption.
constexpr float kStripRows = 2;

/// Whether a shown text other than the target's own lies in `area`, or the strip that holds it: a banner.
bool textIn(const Node& node, const Rect& area, const Node& target) {
    if (!node.isVisible() || &node == &target) return false;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        const Rect text = label->getWorldBox();
        const Node* strip = label->getParent();
        if (text.intersects(area) ||
            (strip && strip->getWorldBox().size.height <= kStripRows * text.size.height &&
             strip->getWorldBox().intersects(area)))
            return true;
    }
    for (const Ref<Node>& child : node.getChildren())
        if (textIn(*child, area, target)) return true;
    return false;
}

void turnClear(Node& hand) {
    const Node* target = hand.getParent();
    Node* scene = Director::getInstance().getRunningScene();
    if (!target || !scene) return;
    const Vec2 tip = hand.getWorldBox().center();
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    for (const float up : {1.F, -1.F}) {
        for (const float side : {1.F, -1.F}) {
            const Rect area{{side > 0 ? tip.x : tip.x - kHandReach, up > 0 ? tip.y - kHandReach : tip.y},
                            {kHandReach, kHandReach}};
            const bool onScreen =
                screen.contains(area.origin) && screen.contains(area.origin + Vec2{kHandReach, kHandReach});
            const Rect room{area.origin - Vec2{kClearance, kClearance},
                            {kHandReach + 2 * kClearance, kHandReach + 2 * kClearance}};
            if (!onScreen || textIn(*scene, room, *target)) continue;
            hand.setScale(side, up);
            return;
        }
    }
    // Nowhere clear: the side that keeps it on screen.
    hand.setScale(tip.x + kHandReach > screen.size.width ? -1 : 1, 1);
}

}  // namespace

void keepHandClear(Node& hand) {
    hand.after(0, unowned([shown = Weak<Node>(hand)] {
                   if (const Ref<Node> node = shown.lock()) turnClear(*node);
               }));
    hand.every(kLookAgain, unowned([shown = Weak<Node>(hand)](double) {
                   if (const Ref<Node> node = shown.lock()) turnClear(*node);
               }));
}
