#pragma once

#include "base/Runtime.h"

/// The start-up configuration.
struct Config : Object {
    static Config& getInstance() { return appInstance<Config>(); }

    /// Other than 0, the purchase flow shows its detailed failure texts.
    int DEBUG = 2;
    bool GAME_SHOW_DEBUG_WINDOW = false;
    bool GAME_HAS_GUIDE = true;
    /// Whether entry buttons follow the server's module switches.
    bool GAME_OPEN_SWITCH = true;
};
