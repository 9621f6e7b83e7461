#include "app/views/dungeons/tower/TowerLevels.h"

#include <fmt/core.h>

TowerPlace TowerPlace::of(int level) {
    // Rounded down, so that level 0 falls to heaven 0 and its layer stays 0.
    const int below = level - 1;
    const int heaven =
        below >= 0 ? below / kLayersPerHeaven : -((-below + kLayersPerHeaven - 1) / kLayersPerHeaven);
    return {.heaven = heaven + 1, .layer = below % kLayersPerHeaven + 1};
}

std::string TowerPlace::text(int level) {
    const TowerPlace place = of(level);
    return fmt::format("{}重天{}层", place.heaven, place.layer);
}
