/*
 * Lines up the children of a scroll view's inner container as items, in child order. Changes to
 * items, gap, padding or gravity lead to refreshView, which prepares the items, records their size
 * and visibility in placed_, and places them with lineup_. Once the list has entered the scene,
 * refreshIfStale compares that record with the items every frame, so changes made directly to an
 * item are picked up too.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layout/Arranger.h"
#include "engine/layout/Attribute.h"

namespace {

/// Items whose lengths differ by less than this are of one length.
constexpr float kSameLength = 0.5F;

}  // namespace

ListView::ListView(Size size, ScrollDirection direction) : ScrollView(size, direction) {}

void ListView::insertItem(const Ref<Node>& item, int index) {
    // Taken before the new item joins. A negative index puts it first, and one past the end puts
    // it last.
    const std::vector<Ref<Node>> former = getItems();
    addChild(item, 0);
    // The order of the items is that of the children, so those that follow move behind the new one.
    for (size_t i = std::max(index, 0); i < former.size(); ++i) former[i]->setLocalZOrder(0);
    refreshView();
}

void ListView::removeItem(int index) {
    if (Node* item = getItem(index)) item->removeFromParent();
    refreshView();
}

void ListView::removeAllItems() {
    removeAllChildren();
    refreshView();
}

Node* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? getItems()[index].get() : nullptr;
}

int ListView::getIndex(const Node& item) const {
    const std::vector<Ref<Node>> items = getItems();
    const auto found = std::ranges::find(items, &item, &Ref<Node>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::setItemsMargin(float margin) {
    lineup_.gap = margin;
    keepToWholeRows();
    refreshView();
}

void ListView::setWholeRows(float rowHeight) {
    wholeRows_ = std::max(rowHeight, 0.F);
    keepToWholeRows();
}

void ListView::keepToWholeRows() {
    std::optional<Steps> steps;
    // The padding does not clip: under the last whole row the list keeps no more of it than a gap, so that
    // the top of the next row stays out of sight.
    const float foot = std::min(lineup_.padding, lineup_.gap);
    // Three rows of 50 with a gap of 10 and a padding of 20 take 20 + 150 + 20 + 10 = 200, which
    // is 3 steps of 60 and the offset of 20.
    if (wholeRows_ > 0) steps = Steps{wholeRows_ + lineup_.gap, lineup_.padding + foot - lineup_.gap};
    Arranger::keepToSteps(*this, kVertical, steps);
}

void ListView::setWholeItemsInView(bool whole) {
    wholeItems_ = whole;
    refreshView();
}

void ListView::setPadding(float padding) {
    lineup_.padding = padding;
    keepToWholeRows();
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    lineup_.gravity = gravity;
    refreshView();
}

float ListView::getItemsLength() const {
    return lineup_.lengthOf(getItems());
}

void ListView::refreshView() {
    placed_.clear();
    for (const Ref<Node>& item : getItems()) {
        prepareItem(*item);
        // Recorded after prepareItem, so that a size it changes does not make the list look stale
        // on the next frame.
        placed_.push_back({item, item->getContentSize(), item->isVisible()});
    }
    lineup_.horizontal = isHorizontal();
    // The gap is widened in a copy, so lineup_ keeps the one that was set and the next refresh
    // starts from it.
    Lineup placing = lineup_;
    placing.gap = placedGap_ = marginForWholeItems();
    lineUp(placing);
    onItemsPlaced();
}

// Widens the gap so that the items in view fill the room exactly. It falls back to the set gap
// when the visible items differ in length, all fit, or fewer than two fit.
float ListView::marginForWholeItems() const {
    if (!wholeItems_) return lineup_.gap;
    const bool horizontal = isHorizontal();
    std::optional<float> length;
    int count = 0;
    for (const Ref<Node>& item : getItems()) {
        if (!item->isVisible()) continue;
        const Size size = item->getBoundingBox().size;
        const float each = horizontal ? size.width : size.height;
        if (length && std::abs(*length - each) > kSameLength) return lineup_.gap;
        length = each;
        ++count;
    }
    const float room = (horizontal ? getContentSize().width : getContentSize().height) - 2 * lineup_.padding;
    if (!length || *length <= 0 || lineup_.lengthOf(getItems()) - 2 * lineup_.padding <= room)
        return lineup_.gap;
    // n items need n lengths and n - 1 gaps, hence the gap added to the room. A room of 350 with
    // items of 100 and a gap of 10 gives 360 / 110, so 3 are shown.
    const int shown = static_cast<int>(std::floor((room + lineup_.gap) / (*length + lineup_.gap)));
    // One item in view has no margin beside it to widen.
    if (shown < 2 || shown >= count) return lineup_.gap;
    // In that example the 50 left over is shared by two gaps of 25.
    return (room - static_cast<float>(shown) * *length) / static_cast<float>(shown - 1);
}

void ListView::scrollToItem(int index, double seconds) {
    // The item's box is read next, so pending changes have to be placed first.
    refreshIfStale();
    const Node* item = getItem(index);
    if (!item) return;
    const Rect box = item->getBoundingBox();
    // Boxes are measured from the bottom and the scroll offset from the top: in a container 1000
    // high, an item whose top is at 900 lies 100 down.
    const Vec2 corner{box.left(), getInnerContainerSize().height - box.top()};
    scrollTo(corner - Vec2(lineup_.padding, lineup_.padding), seconds);
}

int ListView::getCurSelectedIndex() const {
    const Ref<Node> item = selectedItem_.lock();
    // An item that is gone or no longer in the list gives -1.
    return item ? getIndex(*item) : -1;
}

bool ListView::configure(const Attribute& attribute) {
    if (attribute.is("gap"))
        setItemsMargin(attribute.number());
    else if (attribute.is("padding"))
        setPadding(attribute.number());
    else if (attribute.is("whole-rows"))
        setWholeRows(attribute.number());
    else if (attribute.is("gravity"))
        setGravity(Gravity(attribute.choice({"start", "center", "end"})));
    else
        return ScrollView::configure(attribute);
    return true;
}

Ref<Node> ListView::cloneSelf() const {
    return make<ListView>(*this);
}

void ListView::onEnter() {
    ScrollView::onEnter();
    refreshIfStale();
    everyFrame(guarded(&ListView::refreshIfStale));
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

void ListView::onContentTapped(Vec2 point) {
    for (const Ref<Node>& item : getItems()) {
        if (!item->isVisible() || !item->getBoundingBox().contains(point)) continue;
        // Stored before the callback runs, so getCurSelectedIndex already answers with this item
        // there. A tap between items leaves the former selection.
        selectedItem_ = item;
        return selected_(getIndex(*item));
    }
}

void ListView::refreshIfStale() {
    if (isStale()) refreshView();
}

bool ListView::isStale() const {
    if (static_cast<int>(placed_.size()) != getItemCount()) return true;
    return std::ranges::any_of(placed_, [this](const Placed& placed) {
        const Ref<Node> item = placed.item.lock();
        // The parent is checked because swapping one item for another leaves the count as it was.
        return !item || item->getParent() != &getInnerContainer() || item->getContentSize() != placed.size ||
               item->isVisible() != placed.visible;
    });
}
