#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// Two orbs of liquid and two bars that follow the player's health and mana.
class HpMpOrbs : public StripWidget {
public:
    /// Fractions from 0 to 1.
    void resetHpMPEx(double hp, double mp);

protected:
    void onEnter() override;

private:
    void resetHpMP();

    Ref<Node> panel_;
    Size cs_panel_ani_HpMp_;
};
