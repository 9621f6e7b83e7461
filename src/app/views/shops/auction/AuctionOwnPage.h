#pragma once

#include <optional>

#include "app/views/shops/auction/AuctionPage.h"

class AuctionDealList;

/// The player's own deals, one kind to a page: "我的货架" takes a deal down or claims a sold one's price,
/// "接　单" buys or refuses a deal reserved for the player, "交易记录" lists the completed deals.
class AuctionOwnPage : public AuctionPage {
public:
    /// One of `Model_Auction::QueryKind`.
    explicit AuctionOwnPage(int kind) : kind_(kind) {}

    void reset() override;
    void onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) override;
    void onAction(int action, int64_t code, int64_t deal) override;
    void tick(double seconds) override;

protected:
    void build() override;

private:
    bool isShelf() const { return kind_ == Model_Auction::GetMyTradingMode_ToOther; }
    bool isOffers() const { return kind_ == Model_Auction::GetMyTradingMode_ToMe; }
    void onSelectItem_myPacket(std::optional<int> index);
    void onSelectItem_toMe(std::optional<int> index);
    void shelfAction();
    void buy();
    void refuse();

    int kind_;
    Ref<AuctionDealList> deals_;
};
