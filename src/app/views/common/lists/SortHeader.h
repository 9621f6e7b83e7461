#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Column headers that sort a list. Each header has the arrows "img_up" and "img_down"; only the sorted
/// column shows one. Up sorts smaller first and down greater first, the other way for a reversed column.
///
///     header_ = &SortHeader::over(page, {find("CheckBox_pos"), find("CheckBox_sex")},
///     SortHeader::Rule::DownFirst); header_->reverse(0);
///     header_->onSort(guarded(&MemberListView::sortRows));
///     header_->choose(4);
class SortHeader : public Node {
public:
    enum class Arrow { None, Up, Down };
    /// What a tap on a header shows next. `DownFirst`: down, unless down shows already. `UpFirst`: up, unless
    /// up shows already.
    enum class Rule { DownFirst, UpFirst };

    /// Takes the headers' taps, columns counting from 0; the arrows that the layout shows are the first
    /// state.
    static SortHeader& over(Node& host, const std::vector<Ref<Node>>& headers, Rule rule);

    explicit SortHeader(Rule rule) : rule_(rule) {}

    void reverse(int column);
    /// Called after each tap or `choose`, with the new order; the sound has played.
    void onSort(Callback<void(int column, bool ascending)> sort) { sort_ = std::move(sort); }
    /// As a tap on that header does, without the sound.
    void choose(int column);
    /// Shows that state and sorts nothing, as a new list does.
    void show(int column, Arrow arrow);

    /// -1 before any choice.
    int getColumn() const { return column_; }
    bool isAscending() const;
    /// Whether a row with key `a` goes before one with `b` in the chosen order. Equal keys never do.
    template <class Key>
    bool before(const Key& a, const Key& b) const {
        return isAscending() ? a < b : b < a;
    }

private:
    struct Header {
        Weak<Node> up, down;
        bool reversed = false;
    };
    void add(Node& button);
    Arrow shownOn(int column) const;

    Rule rule_;
    std::vector<Header> headers_;
    Callback<void(int, bool)> sort_;
    int column_ = -1;
};
