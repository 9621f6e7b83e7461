/*
 * Pads a table with filler rows until a page is full, and keeps those rows apart from real
 * entries. `reload` sets `entries_` first, then the table asks `fill` for rows; `fill` and
 * `touched` compare each index with `entries_` to pass only real entries on to the callbacks.
 */
#include "app/views/common/lists/StripedList.h"

#include <cmath>

namespace {

/// A filler's stripe is this share of a row's: the empty rows keep the list's rhythm without standing out as
/// bars of their own.
constexpr float kFillerStripeShare = 0.35f;

}  // namespace

StripedList& StripedList::in(Node& holder, Ref<Node> row, StripedLook look) {
    return holder.add<StripedList>(holder.getContentSize(), std::move(row), std::move(look));
}

StripedList::StripedList(Size size, Ref<Node> row, StripedLook look)
    : TableView(size), look_(std::move(look)) {
    // The opacity is read before the template is moved away below.
    if (const Node* stripe = row ? row->tryFind(look_.stripe) : nullptr)
        stripeOpacity_ = stripe->getOpacity();
    setBounceEnabled(false);
    setCellTemplate(std::move(row));
    onFillCell(guarded(&StripedList::fill));
    onCellTouched(guarded(&StripedList::touched));
}

int StripedList::getPageRows() const {
    if (look_.pageRows > 0) return look_.pageRows;
    const float rowHeight = getCellSize().height;
    if (rowHeight <= 0) return 0;
    return static_cast<int>(std::floor(getContentSize().height / rowHeight));
}

void StripedList::reload(int entries) {
    entries_ = std::max(entries, 0);
    // With 3 entries and a page of 8 there are 8 rows, 5 of them fillers; with 20 entries there
    // are 20.
    reloadData(std::max(entries_, getPageRows()));
}

void StripedList::fill(Node& row, int index) {
    const bool isEntry = index < entries_;
    for (const Ref<Node>& child : row.getChildren()) {
        const bool stripe = child->getName() == look_.stripe;
        child->setVisible(stripe ? isStriped(index) : isEntry);
        if (stripe) {
            // Set for entries too, because a reused row may still be faint. From 255 a filler gets
            // 89.
            child->setOpacity(isEntry ? stripeOpacity_
                                      : static_cast<int>(std::lround(stripeOpacity_ * kFillerStripeShare)));
        }
    }
    if (isEntry) fillRow_(row, index);
}

void StripedList::touched(int index) {
    if (index < entries_) rowTouched_(index);
}
