#pragma once

#include "tests/harness/tour/Tour.h"

/// Takes a player through the steps of one stop. A step that fails throws, with its stop and its text.
class Walk {
public:
    Walk(Player& player, const Stop& stop) : player_(player), stop_(stop) {}

    /// The steps of the stops that this one continues, its own, and then its pause.
    void arrive();
    /// Does the screen's main action, and checks what should follow.
    void act() { take(stop_, "act"); }
    /// The closing steps, from this stop back to the first, and then `GOTO_MAINSCENE` when in the game.
    void leave();
    /// False for a stop that is there to stay, such as the login screen.
    bool canLeave() const;
    /// Takes one of the three as far as it goes, for a player who has strayed from the tour. Steps that
    /// were written for the game are not taken outside it.
    void tryTo(void (Walk::*part)());

private:
    void approach(const Stop& stop);
    void take(const Stop& stop, std::string_view list);

    Player& player_;
    const Stop& stop_;
};
