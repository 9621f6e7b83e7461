#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "engine/render/Canvas.h"

/// Draws the running scene without a display.
class OffScreen : public Object {
public:
    static OffScreen& getInstance();

    /// Builds a frame's vertices and paints nothing.
    const Canvas& drawToNothing();
    /// The frame as the window would show it.
    Bitmap capture(float pixelsPerPoint = 1);
    /// Makes the file's folder if need be. Throws when the file cannot be written.
    void saveScreenshot(const std::string& path, float pixelsPerPoint = 1);
    /// Saves a frame as `saveScreenshot` does.
    static void save(const Bitmap& frame, const std::string& path);

private:
    Canvas blind_;
    std::unique_ptr<Canvas> painting_;
};
