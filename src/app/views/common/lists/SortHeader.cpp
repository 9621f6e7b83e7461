/*
 * Turns taps on column headers into a sort order. The visible arrows are themselves the state:
 * `shownOn` reads them back, `choose` derives the next arrow from them, `show` sets them, and
 * `isAscending` translates the result for the sort callback.
 */
#include "app/views/common/lists/SortHeader.h"

SortHeader& SortHeader::over(Node& host, const std::vector<Ref<Node>>& headers, Rule rule) {
    SortHeader& header = host.add<SortHeader>(rule);
    for (const Ref<Node>& button : headers) header.add(*button);
    return header;
}

void SortHeader::add(Node& button) {
    const int column = static_cast<int>(headers_.size());
    headers_.push_back({button.tryFind("img_up"), button.tryFind("img_down")});
    // If the layout shows arrows on several headers, the last one added becomes the sorted column.
    if (shownOn(column) != Arrow::None) column_ = column;
    button.onClick(Sound::Click, guarded([this, column] { choose(column); }));
}

void SortHeader::reverse(int column) {
    if (column >= 0 && column < static_cast<int>(headers_.size())) headers_[column].reversed = true;
}

SortHeader::Arrow SortHeader::shownOn(int column) const {
    if (column < 0 || column >= static_cast<int>(headers_.size())) return Arrow::None;
    const Header& header = headers_[column];
    if (const Ref<Node> down = header.down.lock(); down && down->isVisible()) return Arrow::Down;
    if (const Ref<Node> up = header.up.lock(); up && up->isVisible()) return Arrow::Up;
    return Arrow::None;
}

// Anything but a down arrow counts as up, so the order is ascending before any choice. On a
// reversed column down gives `false != true`, which is ascending.
bool SortHeader::isAscending() const {
    const bool up = shownOn(column_) != Arrow::Down;
    const bool reversed = column_ >= 0 && headers_[column_].reversed;
    return up != reversed;
}

void SortHeader::show(int column, Arrow arrow) {
    for (int each = 0; each < static_cast<int>(headers_.size()); ++each) {
        const Header& header = headers_[each];
        if (const Ref<Node> up = header.up.lock()) up->setVisible(each == column && arrow == Arrow::Up);
        if (const Ref<Node> down = header.down.lock())
            down->setVisible(each == column && arrow == Arrow::Down);
    }
    column_ = column >= 0 && column < static_cast<int>(headers_.size()) ? column : -1;
}

void SortHeader::choose(int column) {
    if (column < 0 || column >= static_cast<int>(headers_.size())) return;
    const Arrow shown = shownOn(column);
    const Arrow next = rule_ == Rule::DownFirst ? (shown == Arrow::Down ? Arrow::Up : Arrow::Down)
                                                : (shown == Arrow::Up ? Arrow::Down : Arrow::Up);
    // Must precede the callback, since `isAscending` reads the column and arrow set here.
    show(column, next);
    sort_(column, isAscending());
}
