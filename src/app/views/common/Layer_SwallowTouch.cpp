/*
 * Swallows touches over the screen while visible, except inside rectangles noted when the lock
 * began, and hides itself when the timer ends.
 */
#include "app/views/common/Layer_SwallowTouch.h"

#include <algorithm>

Layer_SwallowTouch::Layer_SwallowTouch() {
    hideMe();
}

void Layer_SwallowTouch::setCanTouchTimeNotIncludeWidgets(double seconds,
                                                          const std::vector<Ref<Node>>& widgets) {
    // The former lock ends first, so times do not add up: 1 s asked for during a lock of 5 s
    // unlocks after that 1 s.
    hideMe();
    if (seconds <= 0) return;
    for (const Ref<Node>& widget : widgets) {
        if (widget) notSwallowTouchRects_.push_back(widget->getWorldBox());
    }
    setVisible(true);
    unlock_ = after(seconds, guarded(&Layer_SwallowTouch::hideMe));
}

void Layer_SwallowTouch::hideMe() {
    unlock_.cancel();
    notSwallowTouchRects_.clear();
    setVisible(false);
}

TouchClaim Layer_SwallowTouch::touchBegan(const Touch& touch) {
    const bool excepted = std::ranges::any_of(
        notSwallowTouchRects_, [&](const Rect& rect) { return rect.contains(touch.location); });
    return excepted ? TouchClaim::Decline : TouchClaim::Swallow;
}
