#pragma once

#include "app/views/stage/Window.h"

/// The gold hero sold for real money: the hero and its figure, the rules, the rewards that come with it and
/// the ingots that it returns over some days. Before the purchase it shows the price and buys through the
/// real-money purchase; after it, a button claims the hero. The server's change information redraws it.
class BuyHeroView : public Window {
protected:
    void onOpen() override;

private:
    void showBaseConfig(const Json& config);
    void showHero(int heroID);
    void showChange(const Json& change);
    void showTime();

    Json config_;
    int64_t left_ = 0;
    Handle countDownSchedule_;
};
