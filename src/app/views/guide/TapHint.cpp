/*
 * Plays a looping hand over the parent button and keeps that button raised meanwhile. Entering
 * saves the button's z-order, and leaving defers its restoring.
 */
#include "app/views/guide/TapHint.h"

#include "app/views/common/Effects.h"

#include "base/Runtime.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kSeconds = 6;
constexpr int kLiftedZOrder = 100;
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
    keepHandClear(hand, &button, HandCall::Guide);

    after(kSeconds, guarded(&Node::removeFromParent));
    if (tapped_) {
        onClick(guarded([this] {
            removeFromParent();
            tapped_();
        }));
    } else {
        // Takes up only touches within the button and does not swallow them, so the button still
        // gets the tap that removes the hint.
        setTouchListener({.began = guarded([this](const Touch& touch) { return hitTest(touch.location); }),
                          .ended = guarded(&Node::removeFromParent),
                          .swallow = false});
    }
}

void TapHint::onExit() {
    // Not now: the button's parent may be in the middle of leaving the scene with its children.
    Runtime::current().defer(
        unowned([hint = Weak<Node>(*this), button = Weak<Node>(getParent()), z = buttonZOrder_] {
            // If the button itself left the scene, the hint is still its child and would otherwise
            // enter again with it.
            if (const Ref<Node> stale = hint.lock()) stale->removeFromParent();
            const Ref<Node> lifted = button.lock();
            // If another hint sits on the button by now, the button stays raised.
            if (lifted && !lifted->getChildByName("guideBindButton")) lifted->setLocalZOrder(z);
        }));
}
