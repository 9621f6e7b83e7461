/*
 * Turns the touches of a node into listener calls, pressed states and clicks. The listener is
 * asked first, and a finger it claims stays with it to the end; others go to the node's own
 * handling if it is touchable and hit. That follows one finger at a time, kept in finger_ from
 * began() to release().
 */
#include "engine/scene/TouchHandlers.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/services/Audio.h"

namespace {

TouchClaim claim(bool swallows) {
    return swallows ? TouchClaim::Swallow : TouchClaim::Share;
}

}  // namespace

TouchClaim TouchHandlers::began(const Touch& touch) {
    if (listener.began(touch)) {
        listenerFingers_.push_back(touch.id);
        return claim(listener.swallow);
    }
    if (!options.touchable || !node_.hitTest(touch.location)) return TouchClaim::Decline;
    if (!finger_) {
        finger_ = touch.id;
        setPressed(true);
        phases(TouchPhase::Began, touch);
    }
    // A further finger gets the same claim but changes nothing here, as finger_ stays with the
    // first.
    return claim(options.swallows);
}

void TouchHandlers::moved(const Touch& touch) {
    if (std::ranges::count(listenerFingers_, touch.id) > 0) return listener.moved(touch);
    if (finger_ != touch.id) return;
    setPressed(node_.hitTest(touch.location));
    phases(TouchPhase::Moved, touch);
}

void TouchHandlers::ended(const Touch& touch) {
    if (std::erase(listenerFingers_, touch.id) > 0) return listener.ended(touch);
    if (finger_ != touch.id) return;
    // Lifting the finger off the node counts as a cancel, so there is no click.
    if (!options.touchable || !node_.hitTest(touch.location)) return cancelled(touch);
    // Comes before the callbacks, so that they find the node no longer pressed and free for a new
    // finger.
    release();
    if (!clickSound.empty()) Audio::getInstance().playEffect(clickSound);
    node_.onTapped();
    phases(TouchPhase::Ended, touch);
    click();
}

void TouchHandlers::cancelled(const Touch& touch) {
    if (std::erase(listenerFingers_, touch.id) > 0) return listener.cancelled(touch);
    if (finger_ != touch.id) return;
    release();
    phases(TouchPhase::Cancelled, touch);
}

void TouchHandlers::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) node_.onPressedChanged(pressed);
}

void TouchHandlers::release() {
    finger_.reset();
    setPressed(false);
}
