#pragma once

#include <string_view>

#include "base/Callback.h"
#include "engine/Geometry.h"

/// One finger, or the mouse. Locations are in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node's answer to a new touch. After `Share` the nodes behind it are asked too.
enum class TouchClaim { Decline, Share, Swallow };

/// Hears every new touch that reaches its node in drawing order, inside the node's box or not.
struct TouchListener {
    Callback<bool(const Touch&)> began;  // true claims the touch; only then do the others follow
    Callback<void(const Touch&)> moved;
    Callback<void(const Touch&)> ended;
    Callback<void(const Touch&)> cancelled;
    bool swallow = true;
};

namespace Sound {
inline constexpr std::string_view Click = "sound/104.mp3";
}
