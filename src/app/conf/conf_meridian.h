#pragma once

#include <optional>
#include <string_view>

#include "engine/Geometry.h"

inline constexpr int kAcupointCount = 120;
inline constexpr int kAcupointsPerLayer = 10;

struct Acupoint {
    std::string_view name;
    /// On the body figure.
    Vec2 position;
    bool nameOnRight;
    /// How far the name stands above the point.
    float nameRise;
};

/// Counted from 1; nothing for any other number.
std::optional<Acupoint> conf_meridian(int id);
