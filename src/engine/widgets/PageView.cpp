/*
 * Two indexes drive the paging: `page_` is the page shown or being turned to, `reportedPage_` the
 * one the listener last knew. A drag or wheel spin picks a target and glides there through
 * `scrollToPage`; once motion ends, `onStopped` compares the two and calls back if they differ. A
 * jump sets both, so nothing is left to report.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace {

constexpr double kTurnSeconds = 0.3;
/// A drag turns the page when it covers this share of it, or ends faster than this many points a second.
constexpr float kTurningShare = 0.25f;
constexpr float kTurningSpeed = 300;

}  // namespace

PageView::PageView(Size size, ScrollDirection direction) : ListView(size, direction) {
    setScrollBarEnabled(false);
}

Node& PageView::addPage() {
    return pushBackItem(make<Panel>());
}

int PageView::getCurrentPageIndex() const {
    return nearestValid(page_);
}

void PageView::setCurrentPageIndex(int index) {
    page_ = reportedPage_ = nearestValid(index);
    scrollToItem(page_);
}

void PageView::scrollToPage(int index) {
    page_ = nearestValid(index);
    scrollToItem(page_, kTurnSeconds);
}

Ref<Node> PageView::cloneSelf() const {
    return make<PageView>(*this);
}

void PageView::onSizeChanged() {
    ListView::onSizeChanged();
    scrollToItem(getCurrentPageIndex());
}

bool PageView::wheelTurned(Vec2 notches) {
    const float way = notches.x - notches.y;
    if (way == 0 || getItemCount() < 2 || !isScrollEnabled()) return false;
    // One page for a whole spin of the wheel.
    if (page_ == reportedPage_) scrollToPage(getCurrentPageIndex() + (way > 0 ? 1 : -1));
    return true;
}

void PageView::onDragEnded(Vec2 velocity) {
    const Size size = getContentSize();
    const float pitch = (isHorizontal() ? size.width : size.height) + getItemsMargin();
    if (pitch <= 0) return;
    const float speed = isHorizontal() ? velocity.x : velocity.y;
    const float place = (isHorizontal() ? getScrollOffset().x : getScrollOffset().y) / pitch;
    // In pages: with a pitch of 100 and page 1 current, offset 130 gives 0.3, enough to turn to
    // page 2, while offset 80 gives -0.2 and falls back to page 1.
    const float moved = place - static_cast<float>(getCurrentPageIndex());

    const bool flicked = std::abs(speed) > kTurningSpeed;
    if (!flicked && std::abs(moved) < kTurningShare) return scrollToPage(page_);
    scrollToPage(static_cast<int>((flicked ? speed : moved) > 0 ? std::ceil(place) : std::floor(place)));
}

void PageView::onStopped() {
    page_ = getCurrentPageIndex();
    if (std::exchange(reportedPage_, page_) != page_) turned_(page_);
}

void PageView::prepareItem(Node& item) {
    item.setContentSize(getContentSize());
}

void PageView::onItemsPlaced() {
    // Removed pages may leave either index past the end. Both are pulled back here, without a
    // callback.
    page_ = nearestValid(page_);
    reportedPage_ = nearestValid(reportedPage_);
}

int PageView::nearestValid(int index) const {
    // An empty list gives -1 as the upper bound, which the outer `max` turns into 0.
    return std::max(0, std::min(index, getItemCount() - 1));
}
