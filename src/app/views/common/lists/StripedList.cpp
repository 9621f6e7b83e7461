#include "app/views/common/lists/StripedList.h"

#include <cmath>

StripedList& StripedList::in(Node& holder, Ref<Node> row, StripedLook look) {
    return holder.add<StripedList>(holder.getContentSize(), std::move(row), std::move(look));
}

StripedList::StripedList(Size size, Ref<Node> row, StripedLook look)
    : TableView(size), look_(std::move(look)) {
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
    reloadData(std::max(entries_, getPageRows()));
}

void StripedList::fill(Node& row, int index) {
    const bool isEntry = index < entries_;
    for (const Ref<Node>& child : row.getChildren()) {
        child->setVisible(child->getName() == look_.stripe ? isStriped(index) : isEntry);
    }
    if (isEntry) fillRow_(row, index);
}

void StripedList::touched(int index) {
    if (index < entries_) rowTouched_(index);
}
