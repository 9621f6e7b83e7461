#pragma once

#include <optional>

#include "app/views/shops/auction/Model_Auction.h"
#include "app/views/stage/Window.h"

class AuctionPage;
class Widget_CommonTabViewBackground;

/// The trading house: a window of tabs, one page each (buying, selling, the shelf, the deals reserved for the
/// player, the history, the world store). It hears the model's replies and hands them to the page in sight,
/// and counts that page's deals down each frame; a page resets itself each time its tab shows it.
class View_Auction : public Window, public AuctionWidget {
public:
    enum Tab { Buy = 1, Sell = 2, Shelf = 3, Offers = 4, History = 5, WorldStore = 6 };

    /// Opens on `tab`, or on buying.
    explicit View_Auction(std::optional<int> tab = {});

    void setActiveTab(int tab);
    /// The tab in sight, or -1.
    int getTabSelectIndex() const;

    void onNotifyMsg(int kind, const std::vector<AuctionRow>& rows) override;
    void onAction(int action, int64_t code, int64_t deal) override;
    void onQueryResult(const std::vector<AuctionRow>& rows) override;

protected:
    void onOpen() override;
    void onClose() override;

private:
    AuctionPage* visiblePage() const;

    int firstTab_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
