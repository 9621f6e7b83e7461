#pragma once

#include "app/views/guild/guildActivity/CartStrip.h"
#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The guild cart that the server chose: a strip of the carts that spins to the choice, a refresh for the
/// shown ingots (or free) and the start, which closes every window once the server has answered.
class Dlg_SelectBiaoche : public Window {
public:
    static constexpr double kSpinSeconds = 2;

    Dlg_SelectBiaoche();

    const CartStrip& strip() const { return strip_; }
    bool isSpinning() const { return spin_.isLive(); }

protected:
    void onOpen() override;

private:
    void buildStrip();
    void placeHeads();
    void showPrice();
    void showChoice(double seconds);
    void centreOn(int cart, double seconds);
    void spinStep(double step);
    void endSpin();
    void refresh();
    void setButtonsTakeTouches(bool take);
    void onIntValue(const SM_IntValueChanged& change);

    CartStrip strip_;
    Handle spin_;
    int spinTarget_ = 0;
    double spinSeconds_ = 0;
    double elapsed_ = 0;
    float spinDistance_ = 0;
    float moved_ = 0;
};
