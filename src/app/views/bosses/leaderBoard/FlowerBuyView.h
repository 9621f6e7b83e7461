#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The flower shop's quick-buy list: each offer with its old and current price in ingots, and a quantity
/// dialog to buy it. Closing it tells its opener, so that the flowers bought show.
class FlowerBuyView : public View {
public:
    FlowerBuyView(Json shop, Callback<> closed) : shop_(std::move(shop)), closed_(std::move(closed)) {}

protected:
    void onEnter() override;

private:
    void onBuyFlowerClicked(const Json& offer);

    Json shop_;
    Callback<> closed_;
};
