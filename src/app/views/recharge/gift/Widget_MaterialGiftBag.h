#pragma once

#include "app/views/stage/Window.h"

/// The offer of a pushed material gift bag for one feature, bought with ingots after the server's own
/// question, with a box that asks not to be reminded again today.
class Widget_MaterialGiftBag : public Window {
public:
    /// Keeps the first offer of the pushed list.
    explicit Widget_MaterialGiftBag(const Json& offers);

    /// Unless the player asked today not to be reminded of the offer.
    static bool canShowToday(int id);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void initMaterialBuyinfo();
    void onAction_close();
    void onClick_buy();
    void rememberNoTip() const;
    bool ticked() const;

    Json offer_;
};
