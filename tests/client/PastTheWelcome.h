#pragma once

#include "app/views/stage/View_Guide.h"
#include "tests/harness/Player.h"

/// Starts over with a fresh character whose guides are not yet done, past the welcome, which goes first:
/// screens name their guide targets for such a one only.
inline void restartPastTheWelcome(Player& player) {
    player.restart({.fresh = true, .tutorial = true});
    for (int frames = 0; View_Guide::isGuide() && frames < 2000; ++frames) {
        player.step();
        if (!player.isShown("marker")) continue;
        player.wait(0.6);
        player.tapAt(player.find("marker").getWorldBox().center());
    }
}
