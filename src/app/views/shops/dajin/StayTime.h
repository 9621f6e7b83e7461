#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Geometry.h"

/// How a gold-fighting way's stay time reads: "暂未开放" while it is not open (below 0), the day form of the
/// seconds otherwise, green while some is left and red at none; "00:00:00" in red when nothing is known.
struct StayTimeText {
    static StayTimeText of(std::optional<int64_t> leftStayTime);

    std::string text;
    Color color;
};
