#pragma once

#include "app/views/hud/HudComponent.h"

/// The shop and purchase buttons, and the three resident ones under the map.
class ChargeGroup : public HudComponent {
protected:
    void onEnter() override;

private:
    void setupMustBuy(Node& button);

    /// The low-price packs keep their red dot until they are first opened.
    bool lowPriceBuyUnseen_ = true;
};
