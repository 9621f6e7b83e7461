#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "tests/harness/tour/Box.h"

/// The frames that a window shows while a stop is played: each is drawn on one canvas, which keeps what it
/// drew before as the window's does, so that a part of the scene drawn again from stale quads shows.
class PlayedFrames {
public:
    explicit PlayedFrames(float pixelsPerPoint) : pixelsPerPoint_(pixelsPerPoint) {}

    /// Draws the next frame of the running scene.
    void draw();
    /// The last frame drawn, as the window shows it.
    Bitmap shown();
    /// Where, in points, the frame shown differs from the running scene drawn on a fresh canvas; nothing
    /// when they are the same. A fresh canvas works out every node's place again, so the frames drawn
    /// after it may differ from those that the window would have shown.
    std::optional<Box> differenceFromAFreshDrawing();

private:
    float pixelsPerPoint_;
    Canvas canvas_{Canvas::Output::Pixels};
};
