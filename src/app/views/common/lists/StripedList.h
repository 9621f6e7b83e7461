#pragma once

#include <string>

#include "engine/widgets/TableView.h"

struct StripedLook {
    /// The first row to carry the stripe: 1 or 2, counted from the top.
    int firstStriped = 1;
    /// The rows that a page always holds; 0 for as many whole rows as the height takes.
    int pageRows = 0;
    /// The child of the row that is the stripe.
    std::string stripe = "img_grid";
};

/// A vertical table whose page is always full: it has the larger of its entries and its page of rows. Every
/// second row shows the stripe; a row past the entries shows only its background and a faint stripe, and
/// takes no tap. Rows are copies of one template and are reused as the list scrolls, so filling must set
/// everything.
///
///     members_ = &StripedList::in(find("list_memberList"), loadLayout("FriendRelated/related_item_bg"));
///     members_->onFillRow(guarded(&MemberListView::drawRow));
///     members_->reload(rows_.size());
class StripedList : public TableView {
public:
    /// Adds a list as large as `holder`, a plain node of a layout.
    static StripedList& in(Node& holder, Ref<Node> row, StripedLook look = {});

    StripedList(Size size, Ref<Node> row, StripedLook look);

    /// Fills the row of an entry. The row's children but the stripe show again before it is called.
    void onFillRow(Callback<void(Node& row, int index)> fill) { fillRow_ = std::move(fill); }
    /// Hears taps on an entry's row that nothing in it took.
    void onRowTouched(Callback<void(int index)> touched) { rowTouched_ = std::move(touched); }

    void reload(int entries);
    int getEntryCount() const { return entries_; }
    /// None when the rows have no height.
    int getPageRows() const;
    bool isStriped(int index) const { return index % 2 == (look_.firstStriped + 1) % 2; }

private:
    void fill(Node& row, int index);
    void touched(int index);

    StripedLook look_;
    Callback<void(Node&, int)> fillRow_;
    Callback<void(int)> rowTouched_;
    int entries_ = 0;
    /// The template's.
    int stripeOpacity_ = 255;
};
