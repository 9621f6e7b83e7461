#include "app/views/guide/TapHint.h"

#include "base/Runtime.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"

namespace {

constexpr double kSeconds = 6;
constexpr int kLiftedZOrder = 100;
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

void TapHint::onEnter() {
    Node& button = *getParent();
    setName("guideBindButton");
    setContentSize(button.getContentSize());
    buttonZOrder_ = button.getLocalZOrder();
    button.setLocalZOrder(kLiftedZOrder);

    Node& hand = addLayout("csb/Animation/dianjiyindao/dianjiyindao.csb");
    hand.setPosition(getContentSize().center());
    hand.timeline().play("animation0", true);
    keepHandClear(hand);

    after(kSeconds, guarded(&Node::removeFromParent));
    if (tapped_) {
        onClick(guarded([this] {
            removeFromParent();
            tapped_();
        }));
    } else {
        setTouchListener({.began = guarded([this](const Touch& touch) { return hitTest(touch.location); }),
                          .ended = guarded(&Node::removeFromParent),
                          .swallow = false});
    }
}

void TapHint::onExit() {
    // Not now: the button's parent may be in the middle of leaving the scene with its children.
    Runtime::current().defer(
        unowned([hint = Weak<Node>(*this), button = Weak<Node>(getParent()), z = buttonZOrder_] {
            if (const Ref<Node> stale = hint.lock()) stale->removeFromParent();
            const Ref<Node> lifted = button.lock();
            if (lifted && !lifted->getChildByName("guideBindButton")) lifted->setLocalZOrder(z);
        }));
}

void keepHandClear(Node& hand) {
    // The timers are the hand's own and end with it.
    hand.after(0, unowned([node = &hand] { turnClear(*node); }));
    hand.every(kLookAgain, unowned([node = &hand](double) { turnClear(*node); }));
}
