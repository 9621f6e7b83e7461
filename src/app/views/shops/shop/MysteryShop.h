#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class LM_ItemChanged;
class SM_IntValueChanged;

/// The mystery shop: up to six offers that the server draws for the player, a refresh that it charges and
/// counts, and a countdown after which the offers change by themselves. It shows the server's state only.
class MysteryShop : public Window {
public:
    /// With `closeOnMainScene`, `GOTO_MAINSCENE` closes it too.
    explicit MysteryShop(bool closeOnMainScene);

    static constexpr int kMostOffers = 6;

    /// The selected offer, from 1.
    int selected() const { return selected_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    /// Draws the state; a fresh one restarts the countdown, a redraw from the kept one lets it run on.
    void commodityInfo(const Json& state, bool fresh);
    void showCommodity(Node& cell, const Json& offer);
    void showSeledShopItemInfo();
    void select(int index);
    void showMaterials();
    void tick();
    void onBuy();
    void currencyNotEnouth(int itemID);
    void onRefresh();
    void intValueChanged(const SM_IntValueChanged& change);
    void itemInfoChange(const LM_ItemChanged& change);
    void onRecv_JsonMsg(const Json& state);

    Json state_;
    /// The offers drawn: the first six whose items the static data knows.
    Json offers_ = Json::array();
    int selected_ = 1;
    bool resetSelection_ = true;
    int64_t left_ = 0;
    bool reachedZero_ = false;
    Handle countdown_;
    Handle unlock_;
};
