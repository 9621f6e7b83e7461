#pragma once

#include <optional>

#include "app/views/common/frames/TabPage.h"
#include "app/views/stage/View.h"

/// The score tab: the score that hunting earns, and for some offers one bag item as well, exchanged for
/// items. Offers stand in pages with a tab each; an offer shows from a level on, and a page without such
/// offers hides its tab. The rules, the exchanges of others and the three counters stand beside them.
class ShenzhuangScoreShop : public View, public TabPage {
public:
    /// The item dialog stands over `host`, the screen that holds the page; `pageType` is chosen first.
    ShenzhuangScoreShop(Node& host, std::optional<int> pageType)
        : host_(host), curTabType_(pageType.value_or(0)) {}

    void setViewFocus(bool focused) override;

protected:
    void onEnter() override;

private:
    void takeConfig(const Json& config);
    void updateExchangeTabList();
    void updateExchangeRule();
    void updateExchangeTabShow();
    void onSubTabClick(int type);
    void updateShopItems();
    void showOffer(Node& row, const Json& offer);
    void onExchange(const Json& offer);
    void showCounters();

    Weak<Node> host_;
    int curTabType_;
    Json config_;
    bool built_ = false;
};
