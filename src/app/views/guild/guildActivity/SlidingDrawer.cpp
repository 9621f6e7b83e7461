/*
 * Slides an inner panel in and out, with open_ as the one state that touches, arrow and content
 * follow. The switch calls toggle, the touch catchers call close, and both end in slideTo. The
 * nodes are held weakly, so one that is gone is skipped.
 */
#include "app/views/guild/guildActivity/SlidingDrawer.h"

#include <cmath>

#include "engine/actions/Action.h"

namespace {

constexpr int kSlideTag = 0x5d;

}  // namespace

SlidingDrawer& SlidingDrawer::in(Node& holder, Node& inner, Node& toggleButton, Node* arrow, Node* content) {
    SlidingDrawer& drawer = holder.add<SlidingDrawer>(inner, arrow, content);
    toggleButton.onClick(Sound::Click, drawer.guarded(&SlidingDrawer::toggle));
    // A touch anywhere on the open drawer closes it, on its panel as much as beside it.
    for (Node* catcher : {&holder, &inner}) {
        catcher->onClick(drawer.guarded(&SlidingDrawer::close));
        // The drawer starts closed, so the catchers let touches through until toggle enables them.
        catcher->setTouchEnabled(false);
    }
    return drawer;
}

SlidingDrawer::SlidingDrawer(Node& inner, Node* arrow, Node* content)
    : inner_(inner), arrow_(arrow), content_(content) {
    inner.setPositionX(0);
    if (content) content->setVisible(false);
}

void SlidingDrawer::close() {
    if (open_) toggle();
}

void SlidingDrawer::toggle() {
    const Ref<Node> inner = inner_.lock();
    if (!inner) return;
    open_ = !open_;
    if (Node* holder = getParent()) holder->setTouchEnabled(open_);
    inner->setTouchEnabled(open_);
    if (const Ref<Node> arrow = arrow_.lock()) arrow->setFlipped(open_);
    if (open_) {
        if (const Ref<Node> content = content_.lock()) content->setVisible(true);
    }
    slideTo(open_ ? inner->getContentSize().width : 0);
    if (open_) opened_();
}

void SlidingDrawer::slideTo(float x) {
    const Ref<Node> inner = inner_.lock();
    // Also drops the hiding step queued by an unfinished closing, which would otherwise blank a
    // drawer that was opened again.
    inner->stopActionByTag(kSlideTag);
    const Vec2 from = inner->getPosition();
    // The time follows the distance left: 250 points take half a second, and turning back at 100
    // takes 0.2.
    const double seconds = std::abs(x - from.x) / kPointsPerSecond;
    std::vector<Ref<Action>> steps{act::moveTo(seconds, {x, from.y})};
    if (!open_) {
        steps.push_back(act::call(guarded([this] {
            if (const Ref<Node> shown = content_.lock()) shown->setVisible(false);
        })));
    }
    inner->runAction(act::sequence(std::move(steps)), kSlideTag);
}
