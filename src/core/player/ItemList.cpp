/*
 * Keeps items in a vector of cells where a null marks a gap, so a position stays valid while its
 * neighbours come and go. Searches go over the cells in order and skip gaps. The capacity is a
 * separate figure that only isFull compares with the item count; add and put do not look at it.
 */
#include "core/player/ItemList.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

/// Screens build a node for each cell, so a server's figure has to be bounded.
constexpr int64_t kMaxCapacity = 4096;

template <class Test>
ItemList::Items matching(const ItemList::Items& cells, Test test) {
    ItemList::Items found;
    for (const Ref<ItemInfo>& item : cells) {
        if (item && test(*item)) found.push_back(item);
    }
    return found;
}

// The fields with a and b exchanged sort downwards: race and item ID rise, while rank, quality and
// pile count fall. Neither item may be null.
bool comesBefore(const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
    return std::tuple(a->getRace(), b->getEquipRank(), b->getQuality(), a->getItemID(), b->getPileCount()) <
           std::tuple(b->getRace(), a->getEquipRank(), a->getQuality(), b->getItemID(), a->getPileCount());
}

}  // namespace

int ItemList::getItemCount() const {
    return extent() - static_cast<int>(std::ranges::count(cells_, Ref<ItemInfo>()));
}

Ref<ItemInfo> ItemList::getItemInfoWithPos(int pos) const {
    return pos >= 0 && pos < extent() ? cells_[pos] : nullptr;
}

int ItemList::getItemPosWithRecogID(int64_t recogID) const {
    for (int pos = 0; pos < extent(); ++pos) {
        if (cells_[pos] && cells_[pos]->getRecogID() == recogID) return pos;
    }
    return -1;
}

// A missing piece gives position -1, which the lookup by position turns into null.
Ref<ItemInfo> ItemList::getItemInfoWithRecogID(int64_t recogID) const {
    return getItemInfoWithPos(getItemPosWithRecogID(recogID));
}

Ref<ItemInfo> ItemList::getItemInfoWithItemID(int itemID) const {
    const Items stacks = getItemInfoVecWithItemID(itemID);
    return stacks.empty() ? nullptr : stacks.front();
}

ItemList::Items ItemList::getAllItemInfoVec() const {
    return matching(cells_, [](const ItemInfo&) { return true; });
}

ItemList::Items ItemList::getItemInfoVecWithItemID(int itemID) const {
    return matching(cells_, [itemID](const ItemInfo& item) { return item.getItemID() == itemID; });
}

ItemList::Items ItemList::getItemInfoVecWithItemRace(TItemRace race) const {
    return matching(cells_, [race](const ItemInfo& item) { return item.getRace() == race; });
}

int ItemList::getItemTotalCnt(int itemID, std::optional<bool> bound) const {
    // Sums in 64 bits and caps the result at the largest int, so many large stacks cannot
    // overflow. Negative pile counts add nothing.
    int64_t total = 0;
    for (const Ref<ItemInfo>& item : cells_) {
        if (!item || item->getItemID() != itemID || (bound && *bound != item->isBound())) continue;
        total += std::max(item->getPileCount(), 0);
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Lowering the capacity removes no items; the list then merely counts as full.
void ItemList::setCapacity(int64_t cells) {
    capacity_ = static_cast<int>(std::clamp<int64_t>(cells, 0, kMaxCapacity));
}

// The item must not be null. With IDs 7, gap, 9 in the cells, adding 9 again replaces cell 2,
// adding 5 fills cell 1, and adding 11 after that appends cell 3.
int ItemList::add(Ref<ItemInfo> item) {
    int pos = getItemPosWithRecogID(item->getRecogID());
    if (pos < 0) pos = static_cast<int>(std::ranges::find(cells_, Ref<ItemInfo>()) - cells_.begin());
    if (pos == extent()) cells_.emplace_back();
    put(pos, std::move(item));
    return pos;
}

void ItemList::tidy() {
    Items items = getAllItemInfoVec();
    std::ranges::stable_sort(items, comesBefore);
    // Pads with nulls back to the former size, so the extent is unchanged and the gaps end up
    // last.
    items.resize(cells_.size());
    cells_ = std::move(items);
}
