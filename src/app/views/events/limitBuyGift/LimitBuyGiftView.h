#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The gift pack that the server offers for a while: its value, its advertisement, its gifts, its price and
/// the time left, after which the window closes. Ingots and bound ingots are spent after a question, money
/// through a purchase order.
class LimitBuyGiftView : public Window {
public:
    LimitBuyGiftView();

protected:
    void onOpen() override;

private:
    void refresh_giftInfo(const Json& message);
    void refresh_rewardList(const Json& gifts);
    void showPrice(const Json& gift);
    void onClickedButton_buy() const;
    void showTimeLeft(int64_t seconds);

    /// The last offer, absent until the first comes.
    Json giftInfo_;
};
