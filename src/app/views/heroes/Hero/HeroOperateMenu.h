#pragma once

#include "app/views/stage/View.h"

/// The operations on the shown hero, stacked above the operate button: take off, replace, reset and, while it
/// waits, revive. A touch anywhere else closes it.
class HeroOperateMenu : public View {
public:
    /// `replace` opens the chooser for the slot that holds the hero.
    HeroOperateMenu(int heroID, Node& anchor, Callback<void(int)> replace);

protected:
    void onEnter() override;

private:
    void takeOff() const;
    void revive() const;
    void reset() const;
    int slotOfHero() const;

    int heroID_;
    Weak<Node> anchor_;
    Callback<void(int)> replace_;
};
