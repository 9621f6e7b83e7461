#include "tests/harness/tour/Frames.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"

namespace {

/// A picture sampled from another place of the atlas may round a level or two otherwise; a part drawn
/// where it no longer stands differs by far more.
constexpr int kSamplingSlack = 2;

bool alike(Color one, Color other) {
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= kSamplingSlack; };
    return near(one.r, other.r) && near(one.g, other.g) && near(one.b, other.b) && near(one.a, other.a);
}

void drawOn(Canvas& canvas, float pixelsPerPoint) {
    Director& director = Director::getInstance();
    canvas.begin(director.getVisibleSize(), pixelsPerPoint);
    director.draw(canvas);
}

}  // namespace

void PlayedFrames::draw() {
    drawOn(canvas_, pixelsPerPoint_);
}

Bitmap PlayedFrames::shown() {
    if (canvas_.frame() == 0) draw();
    return rasterize(canvas_);
}

std::optional<Box> PlayedFrames::differenceFromAFreshDrawing() {
    const Bitmap frame = shown();
    Canvas fresh(Canvas::Output::Pixels);
    drawOn(fresh, pixelsPerPoint_);
    const Bitmap drawn = rasterize(fresh);
    if (frame.width != drawn.width || frame.height != drawn.height) return screenBox();
    int left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (alike(frame.at(x, y), drawn.at(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // From pixels, the top row first, to points, y up.
    const float height = Director::getInstance().getVisibleSize().height;
    return Box{left / pixelsPerPoint_, height - (bottom + 1) / pixelsPerPoint_, (right + 1) / pixelsPerPoint_,
               height - top / pixelsPerPoint_};
}
