#pragma once

#include <optional>
#include <string>

#include "app/views/shops/auction/AuctionPage.h"

class EditBox;
class ItemGrid;
class ItemInfo;
struct GridCell;

/// "我要出售": the bag's pieces that may be traded at the left; the chosen piece at the right with its total
/// price, count and an optional buyer. The list button asks the server for the fee, a box shows fee and tax,
/// and its "确  定" lists the piece. After a listing that failed the page comes back to the piece with the
/// values typed.
class AuctionSellPage : public AuctionPage {
public:
    /// `listed` runs after a listing succeeded.
    explicit AuctionSellPage(Callback<> listed) : listed_(std::move(listed)) {}

    /// A field of digits only that fits `max`; 0 is read as 1.
    static std::optional<int64_t> readAmount(const std::string& text, int64_t max);
    /// What a price or count field keeps of what was typed: its digits, and "1" where they make nothing or 0.
    static std::string filterAmount(const std::string& typed);

    void reset() override;
    void onAction(int action, int64_t code, int64_t deal) override;

    void sellPanel_reload();
    void sellPanel_refresh();
    void calc_totalPrice_sellPanel();
    void doAction_sell_submit(bool isQuery);
    void openQueryResult_sell(int64_t fee, int64_t tax);

protected:
    void build() override;

private:
    struct Entry {
        int64_t price = 0;
        int count = 0;
    };
    /// The price and count, after the box that names a wrong one; the count kept to the pile.
    std::optional<Entry> readEntry();
    EditBox& field(const char* name) const;
    GridCell cellAt(int pos) const;
    void choose(int pos);

    Callback<> listed_;
    std::vector<Ref<ItemInfo>> SellItemInfo_all_;
    Ref<ItemInfo> SellItemInfo_sel_;
    /// The piece of the last listing sent; while set, a rebuild keeps it chosen with the values typed.
    std::optional<int64_t> SellItemRecogID_sel_;
    Ref<ItemGrid> bag_;
};
