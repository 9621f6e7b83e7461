#pragma once

#include "app/views/stage/Window.h"

class Widget_CommonTabViewBackground;

/// The ingot bounty window: the open-server reward table and the two hand-in pages, each tab shown by its
/// switches and each page built on its tab's first choice. It opens on the page asked for, or on the one that
/// its switches leave.
class ActivityYBOfferRewardView : public Window {
public:
    enum PageType { FIRST_GET_EQUIP = 1, FIRST_YB_EXCHANGE = 2, FIRST_BY_EXCHANGE = 3 };

    explicit ActivityYBOfferRewardView(int pageType = FIRST_GET_EQUIP) : pageType_(pageType) {}

    /// The page that a request for `requested` opens on; one outside the three goes to the first tab shown.
    static int choosePage(int requested);

protected:
    void onOpen() override;

private:
    void onExchanged(const Json& reply);

    int pageType_;
    Ref<Widget_CommonTabViewBackground> frame_;
};
