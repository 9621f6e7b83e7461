#pragma once

#include "app/views/stage/View.h"

enum class AngerStatus;

/// What the combo button asks about the called hero. The heroes' area provides it through `Features`.
struct CalledHero {
    virtual ~CalledHero() = default;
    /// The last combo skill that the hero has learnt; 0 for none, and when no hero is called.
    virtual int comboMagicID() const = 0;
    /// Whether the combo skill that pairs with the player's career stands on automatic use.
    virtual bool isComboAutomatic() const = 0;
};

/// Casts the hero's combo skill, and shows the anger that it takes. It fills the button of the wheel's
/// layout, and hides it while there is no such skill.
class ComboButton : public View {
public:
    /// Casts the combo skill if it stands on automatic use, whatever the anger.
    static void setHeroComboMagicAutoUse();

protected:
    void onEnter() override;

private:
    void heroMagicComboBtn();
    void showSkill(int magicID);
    void playLoadingAni(bool on);
    void showNextGroove();
    void changeComboMagicState(AngerStatus status, int anger);

    Handle grooveTimer_;
    int groove_ = 1;
    int maxAngerValue_ = 0;
    bool btnIsCanTouch_ = false;
};
