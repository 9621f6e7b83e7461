#pragma once

#include <optional>
#include <vector>

#include "app/views/shops/auction/Model_Auction.h"

class StripedList;

/// How a list's rows count down.
enum class AuctionCountdown {
    /// The history: nothing counts.
    None,
    /// The shelf: a row that runs out reads "已过期" and stays.
    Expires,
    /// The search and the offers: a row that runs out leaves the list.
    Leaves,
};

/// One list of deals, for the buy, shelf, offers and history pages: a striped table that is always full, one
/// highlighted row, and the countdown of the open deals. Each entry keeps its own record and time left, so
/// nothing is read back from a label.
class AuctionDealList : public Node {
public:
    /// Fills `holder`, a plain node of a layout. `row` is "auction/Auction_produce_item" or
    /// "auction/Auction_myHistory_item".
    static AuctionDealList& in(Node& holder, std::string_view row, AuctionCountdown countdown);

    AuctionDealList(Size size, std::string_view row, AuctionCountdown countdown);

    void setRows(std::vector<AuctionRow> rows);
    void clear() { setRows({}); }
    const std::vector<AuctionRow>& rows() const { return rows_; }
    bool contains(int64_t deal) const { return indexOf(deal).has_value(); }

    /// The highlighted entry.
    std::optional<int> selected() const { return selected_; }
    const AuctionRow* selectedRow() const;
    /// Highlights an entry; none clears the highlight.
    void select(std::optional<int> index);
    /// Hears taps on an entry.
    void onPicked(Callback<void(int index)> picked) { picked_ = std::move(picked); }

    /// Removes a deal's entry, and gives the entry that should be chosen in its place: the one that moved
    /// into its place, or the new last one; none when the list is empty.
    std::optional<int> remove(int64_t deal);
    /// Orders the entries, and keeps the highlight on its deal.
    void sort(Callback<bool(const AuctionRow& a, const AuctionRow& b)> before);
    /// Milliseconds left of an open entry, as counted down so far.
    double remainingMs(int index) const { return remainingMs_.at(static_cast<size_t>(index)); }

    /// Counts the open entries down by `seconds`; gives whether an entry left the list.
    bool countDown(double seconds);

    /// "已成交", "被拒绝", "已过期", "大于24小时" or the hours, minutes and seconds left.
    static std::string statusText(int status);

private:
    std::optional<int> indexOf(int64_t deal) const;
    void redraw();
    void drawRow(Node& row, int index) const;
    void drawTime(Node& row, int index) const;

    AuctionCountdown countdown_;
    Ref<StripedList> list_;
    std::vector<AuctionRow> rows_;
    std::vector<double> remainingMs_;
    std::optional<int> selected_;
    Callback<void(int)> picked_;
};
