#pragma once

#include "base/Runtime.h"

/// What is known of the game server itself. It outlasts a stay in the game.
struct GameServerInfo : Object {
    static GameServerInfo& getInstance() { return appInstance<GameServerInfo>(); }

    /// For how many days the server has been open. The HUD sets it; 0 until then.
    int openDays = 0;
};
