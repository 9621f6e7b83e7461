#pragma once

#include <string>

#include "app/views/common/frames/TabPage.h"
#include "app/views/shops/auction/Model_Auction.h"
#include "app/views/stage/View.h"

/// A page of the trading house. The screen routes the model's replies to the page in sight and counts its
/// deals down each frame; the page resets itself each time its tab shows it.
class AuctionPage : public View, public TabPage {
public:
    void setViewFocus(bool focused) final;
    virtual void reset() = 0;
    virtual void onNotifyMsg(int /*kind*/, const std::vector<AuctionRow>& /*rows*/) {}
    virtual void onAction(int /*action*/, int64_t /*code*/, int64_t /*deal*/) {}
    virtual void onQueryResult(const std::vector<AuctionRow>& /*rows*/) {}
    virtual void tick(double /*seconds*/) {}

    /// A question in markup over the screen, with "取  消" and "确  定"; the answer runs before it closes.
    void createDialog(std::string richText, Callback<> confirm);
    /// "X 3": the item's name in its colour and the count, in the dialogs' markup.
    static std::string itemText(const AuctionRow& row);

protected:
    /// Builds the page.
    virtual void build() = 0;

private:
    void onEnter() final;
};
