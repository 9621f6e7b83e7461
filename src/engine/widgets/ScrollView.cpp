/*
 * Shows part of a larger inner node by moving that node behind a clipped window. Touches, the
 * wheel and calls from code change the offsets held in `x_` and `y_`, and `applyOffset` then moves
 * the inner node, updates the marks and tells listeners. Motion over time needs the ticker, which
 * `startTicking` starts and `tick` cancels once both axes rest. A new view or content size goes
 * through `fitInner`, which sets the limits before the offset is applied. Offsets count right and
 * down from the upper left, while node positions count up.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/layout/Attribute.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollIndicator.h"

namespace {

/// How far a finger may stray, in points, before a tap becomes a drag.
constexpr float kDragThreshold = 8;
constexpr float kWheelStep = 60;

/// The offset nearest to `offset` at which a view of that length shows the span, or else its start.
float offsetShowing(float offset, float view, float start, float length) {
    // A view of 100 at offset 0 moves to 80 to show a span from 150 to 180. A span of 120 from
    // there does not fit, so the outer `min` picks its start, 150.
    return std::min(std::max(offset, start + length - view), start);
}

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : Panel(size), direction_(direction) {
    indicator_ = addChild(make<ScrollIndicator>(), 1);
    inner_ = add<Node>();
    setClippingEnabled(true);
    setTouchEnabled(true);
    fitInner();
}

void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    // This call is virtual, so a derived view also adapts its contents to the new direction.
    onSizeChanged();
}

void ScrollView::setBounceEnabled(bool bounces) {
    x_.setBounces(bounces);
    y_.setBounces(bounces);
}

void ScrollView::setScrollBarEnabled(bool shown) {
    indicator_->setVisible(shown);
}

bool ScrollView::isScrollBarEnabled() const {
    return indicator_->isVisible();
}

void ScrollView::setInnerContainerSize(Size size) {
    // The wish is kept apart from the actual size, so that `fitInner` can work from it again
    // whenever the view is resized.
    wantedInnerSize_ = size;
    fitInner();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    // Undoes the sum in `applyOffset`: with a limit of 200, a position of -50 means offset 150.
    scrollTo({-position.x, position.y + y_.limit()});
}

void ScrollView::arrangeInColumn(float gap, float padding) {
    lineUp({.horizontal = false, .gap = gap, .padding = padding});
}

void ScrollView::arrangeInRow(float gap, float padding) {
    lineUp({.horizontal = true, .gap = gap, .padding = padding});
}

void ScrollView::lineUp(const Lineup& lineup) {
    const std::vector<Ref<Node>> nodes = getChildren();
    const float length = lineup.lengthOf(nodes);
    // The 0 crosswise lets `fitInner` use the view's own extent. Placing comes after sizing, since
    // it needs the final inner size.
    setInnerContainerSize(lineup.horizontal ? Size(length, 0) : Size(0, length));
    lineup.place(nodes, getInnerContainerSize());
}

void ScrollView::arrangeInGrid(int columns, Vec2 gap, float padding) {
    std::vector<Ref<Node>> nodes = getChildren();
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node->isVisible(); });
    Size cell;
    for (const Ref<Node>& node : nodes) {
        const Size size = node->getBoundingBox().size;
        cell = {std::max(cell.width, size.width), std::max(cell.height, size.height)};
    }

    // Keeps the divisions below from dividing by zero.
    columns = std::max(columns, 1);
    const int count = static_cast<int>(nodes.size());
    const Vec2 pitch{cell.width + gap.x, cell.height + gap.y};
    const auto cells = [pitch](int across, int down) { return Vec2(across * pitch.x, down * pitch.y); };
    // The row count rounds up: 5 nodes in 3 columns give 7 / 3 = 2 rows. One gap is taken off
    // because none follows the last cell.
    const Vec2 extent = cells(std::min(columns, count), (count + columns - 1) / columns) - gap;
    setInnerContainerSize({extent.x + 2 * padding, extent.y + 2 * padding});
    for (int i = 0; i < count; ++i) {
        const Vec2 fromTopLeft = Vec2(padding, padding) + cells(i % columns, i / columns) + cell.center();
        centerAt(*nodes[i], {fromTopLeft.x, getInnerContainerSize().height - fromTopLeft.y});
    }
}

void ScrollView::scrollTo(Vec2 offset, double seconds) {
    x_.glideTo(offset.x, seconds);
    y_.glideTo(offset.y, seconds);
    // A jump is complete after `applyOffset`; a glide has not moved yet and needs the ticker.
    if (seconds > 0) startTicking();
    applyOffset();
}

void ScrollView::scrollToPercent(float percent, double seconds) {
    scrollTo(getMaxScrollOffset() * (percent / 100), seconds);
}

void ScrollView::scrollIntoView(const Node& descendant, double seconds) {
    // Guarantees that the walk up the parents below ends at the inner node.
    if (!descendant.isDescendantOf(*inner_)) return;
    Rect box{{}, descendant.getContentSize()};
    for (const Node* node = &descendant; node != inner_.get(); node = node->getParent()) {
        // Each pass carries the box into the parent's space, until it is in the inner node's.
        box = node->nodeToParent().apply(box);
    }
    reveal(box, seconds);
}

void ScrollView::reveal(const Rect& box, double seconds) {
    const Size view = getContentSize();
    const float fromTop = getInnerContainerSize().height - box.top();
    scrollTo({offsetShowing(x_.offset(), view.width, box.left(), box.size.width),
              offsetShowing(y_.offset(), view.height, fromTop, box.size.height)},
             seconds);
}

bool ScrollView::configure(const Attribute& attribute) {
    if (attribute.is("direction")) {
        setDirection(ScrollDirection(attribute.choice({"vertical", "horizontal", "both"})));
    } else if (attribute.is("inner-size")) {
        setInnerContainerSize(attribute.size());
    } else if (attribute.is("bounce")) {
        setBounceEnabled(attribute.flag());
    } else if (attribute.is("scroll-bar")) {
        setScrollBarEnabled(attribute.flag());
    } else {
        return Panel::configure(attribute);
    }
    return true;
}

Node& ScrollView::contentNode() {
    // During construction `inner_` is still null, so the indicator and the inner node become
    // children of the view itself.
    return inner_ ? *inner_ : *this;
}

Ref<Node> ScrollView::cloneSelf() const {
    return make<ScrollView>(*this);
}

void ScrollView::onCloned(const Node& source) {
    // The copied references still mean the source's nodes; they are exchanged for the matching
    // ones in the clone.
    inner_ = counterpart(source, inner_);
    indicator_ = counterpart(source, indicator_);
}

void ScrollView::onContentMeasured(Size content) {
    setInnerContainerSize(
        {direction_ == ScrollDirection::Vertical ? 0 : content.width, isHorizontal() ? 0 : content.height});
}

void ScrollView::onEnter() {
    Panel::onEnter();
    // A drag from before is not resumed, as its touch may be long gone. A glide or bounce that was
    // under way goes on.
    dragging_ = false;
    if (x_.isMoving() || y_.isMoving()) startTicking();
}

void ScrollView::onSizeChanged() {
    fitInner();
}

TouchClaim ScrollView::touchBegan(const Touch& touch) {
    // During a drag, further fingers on the view are swallowed, so they do not press the panel.
    return dragging_ && hitTest(touch.location) ? TouchClaim::Swallow : Panel::touchBegan(touch);
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!interceptTouch(touch)) return Panel::touchMoved(touch);
    if (!dragging_) {
        // The touch began as an ordinary press of the panel, which has to be called off before it
        // turns into a drag.
        Panel::touchCancelled(touch);
        dragging_ = true;
        dragTouch_ = touch.id;
        startTicking();
    }
    // Both points are converted, so the content keeps up with the finger even when the view is
    // scaled.
    const Vec2 delta = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previous);
    if (scrollsX()) x_.dragBy(-delta.x);
    // The signs differ because a finger moving left raises the x offset, while one moving up
    // raises the y offset.
    if (scrollsY()) y_.dragBy(delta.y);
    applyOffset();
}

void ScrollView::touchEnded(const Touch& touch) {
    if (dragging_) {
        // Another finger lifting does not end the drag.
        if (touch.id == dragTouch_) endDrag();
        return;
    }
    Panel::touchEnded(touch);
    if ((touch.location - touch.start).length() < kDragThreshold && hitTest(touch.location)) {
        onContentTapped(inner_->convertToNodeSpace(touch.location));
    }
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (!dragging_)
        Panel::touchCancelled(touch);
    else if (touch.id == dragTouch_)
        endDrag();
}

bool ScrollView::interceptTouch(const Touch& touch) {
    if (dragging_) return touch.id == dragTouch_;
    const Vec2 way = touch.location - touch.start;
    if (!scrollEnabled_ || !isTouchEnabled() || way.length() < kDragThreshold) return false;
    if (!hitTest(touch.start)) return false;
    if (direction_ == ScrollDirection::Both) return scrollsX() || scrollsY();
    // The stronger direction decides: a move of (10, 3) over a vertical view is not taken, while
    // (3, 10) is if the content overflows.
    return std::abs(way.x) > std::abs(way.y) ? scrollsX() : scrollsY();
}

bool ScrollView::wheelTurned(Vec2 notches) {
    if (!scrollEnabled_ || !(scrollsX() || scrollsY())) return false;
    // Most wheels turn one way only, so that way also moves a row.
    const Vec2 way =
        scrollsY() ? Vec2(scrollsX() ? notches.x : 0, -notches.y) : Vec2(notches.x - notches.y, 0);
    // A notch of -1 in y moves the view 60 points down; the jump is clamped and cancels any fling.
    scrollTo(getScrollOffset() + way * kWheelStep);
    return true;
}

void ScrollView::endDrag() {
    // Cleared first, so that `onDragEnded` sees the drag as over and may start a glide in place of
    // the fling.
    dragging_ = false;
    onDragEnded({x_.velocity(), y_.velocity()});
}

void ScrollView::startTicking() {
    if (ticker_.isLive()) return;
    ticker_ = everyFrame(guarded(&ScrollView::tick));
    // A row takes the touch that is meant to stop a fling, so this listens before any node is asked.
    brake_ = Director::getInstance().touchStarted.connect(*this, guarded([this](const Touch& touch) {
        if (!hitTest(touch.location)) return;
        x_.brake();
        y_.brake();
    }));
}

void ScrollView::tick(double seconds) {
    for (ScrollMotion* axis : {&x_, &y_}) {
        if (dragging_)
            axis->hold(seconds);
        else
            axis->coast(seconds);
    }
    applyOffset();
    if (dragging_ || x_.isMoving() || y_.isMoving()) return;
    // Cancelled before the callbacks: one that starts a new glide then gets a fresh ticker, where
    // a live one would make `startTicking` return and be cancelled afterwards.
    ticker_.cancel();
    brake_.cancel();
    onStopped();
    scrolled_(ScrollEvent::Stopped);
}

void ScrollView::fitInner() {
    const Size view = getContentSize();
    // Taking the larger of the two keeps both limits at 0 or above.
    const Size size{std::max(view.width, wantedInnerSize_.width),
                    std::max(view.height, wantedInnerSize_.height)};
    inner_->setContentSize(size);
    x_.setLimit(size.width - view.width);
    y_.setLimit(size.height - view.height);
    applyOffset();
}

void ScrollView::applyOffset() {
    const Vec2 offset = getScrollOffset();
    const Vec2 limit = getMaxScrollOffset();
    // A view of 100 on content of 300 has limit 200: offset 0 puts the inner node at -200, its top
    // in sight, and offset 200 puts it at 0.
    inner_->setPosition({-offset.x, offset.y - limit.y});
    indicator_->show(getContentSize(), offset, {scrollsX() ? limit.x : 0, scrollsY() ? limit.y : 0});

    // Stored before anyone is told, so a listener that scrolls from its callback is compared with
    // the new offset. The position and marks above are updated even if the offset stays, since the
    // limit may have changed.
    const Vec2 before = std::exchange(appliedOffset_, offset);
    if (before == offset) return;
    onOffsetChanged();
    scrolled_(ScrollEvent::Scrolled);
    // Comparing with the offset before makes an edge report once on arrival, not at each step
    // spent at or beyond it.
    if (before.y > 0 && offset.y <= 0) scrolled_(ScrollEvent::ReachedTop);
    if (before.y < limit.y && offset.y >= limit.y && limit.y > 0) scrolled_(ScrollEvent::ReachedBottom);
    if (before.x > 0 && offset.x <= 0) scrolled_(ScrollEvent::ReachedLeft);
    if (before.x < limit.x && offset.x >= limit.x && limit.x > 0) scrolled_(ScrollEvent::ReachedRight);
}
