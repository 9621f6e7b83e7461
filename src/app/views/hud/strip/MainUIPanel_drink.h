#pragma once

#include "app/views/stage/View.h"

/// The button that offers a drink of wine. The chat strip hosts it.
class MainUIPanel_drink : public View {
public:
    /// Whether a drink is on offer.
    bool checkIsShow() const { return isShow_; }

protected:
    void onEnter() override;

private:
    void onDrinkInfo(const Json& info);
    void showButton();
    void onOpenPanel();
    /// False when the wines are not known yet, or the player is drinking.
    bool offerWines();

    Ref<Node> drinkBtn_;
    Ref<Node> drink_ani_;
    Json drinkData_;
    bool isShow_ = false;
};
