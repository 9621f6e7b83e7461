#pragma once

#include <string_view>

#include "base/Callback.h"
#include "protocol/messages/World.h"

class Node;

struct FlyingEnergy {
    std::string_view picture;
    int count = 1;
    Cell from;
    /// Follows each sprite.
    Callback<> arrived;
};

/// Lets sprites rise from a map cell and jump into the middle of `target`, over the in-game layer.
void flyEnergyTo(const Node& target, const FlyingEnergy& energy);
