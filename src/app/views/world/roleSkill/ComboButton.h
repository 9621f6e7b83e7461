#pragma once

#include "app/views/stage/View.h"

enum class AngerStatus;
class Sprite;

/// Casts the hero's combo skill, and shows the anger that it takes. It fills the button of the wheel's
/// layout, and hides it while there is no such skill.
class ComboButton : public View {
public:
    /// Casts the combo skill if it stands on automatic use, whatever the anger: the called hero's first
    /// learnable combo skill that pairs with the player's career, once learnt and switched on.
    static void setHeroComboMagicAutoUse();
    /// The last combo skill that the called hero has learnt; 0 for none, and when no hero is called.
    static int calledHeroComboMagicID();

protected:
    void onEnter() override;

private:
    void heroMagicComboBtn();
    void showSkill(int magicID);
    void playLoadingAni(bool on);
    void showNextGroove();
    void changeComboMagicState(AngerStatus status, int anger);

    Handle grooveTimer_;
    /// The bar that the groove turns in, found once: the groove moves fifteen times a second.
    Weak<Sprite> grooveBar_;
    int groove_ = 1;
    int maxAngerValue_ = 0;
    bool btnIsCanTouch_ = false;
};
