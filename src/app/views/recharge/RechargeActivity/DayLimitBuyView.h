#pragma once

#include "app/views/recharge/RechargeActivity/RechargeActivityPage.h"
#include "base/Json.h"

/// The daily limited package: up to three items, a day counter, its price in money, ingots or bound ingots,
/// the time left by seconds, and a purchase through the store or the game server.
class DayLimitBuyView : public RechargeActivityPage {
public:
    void setViewFocus() override;

protected:
    void onEnter() override;

private:
    void showConfig();
    void showState(const Json& state);
    void buy();

    Json state_;
};
