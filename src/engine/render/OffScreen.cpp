/*
 * Draws the director's scene into one of two canvases kept between calls, and rasterizes the
 * second into a bitmap that can be saved as a PNG.
 */
#include "engine/render/OffScreen.h"

#include <filesystem>

#include "base/Runtime.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"

namespace {

const Canvas& drawScene(Canvas& canvas, float pixelsPerPoint) {
    Director& director = Director::getInstance();
    canvas.begin(director.getVisibleSize(), pixelsPerPoint);
    director.draw(canvas);
    return canvas;
}

}  // namespace

OffScreen& OffScreen::getInstance() {
    return appInstance<OffScreen>();
}

const Canvas& OffScreen::drawToNothing() {
    return drawScene(blind_, 1);
}

Bitmap OffScreen::capture(float pixelsPerPoint) {
    // Made at the first capture and then reused, with the output that the rasterizer requires.
    if (!painting_) painting_ = std::make_unique<Canvas>(Canvas::Output::Pixels);
    return rasterize(drawScene(*painting_, pixelsPerPoint));
}

void OffScreen::saveScreenshot(const std::string& path, float pixelsPerPoint) {
    save(capture(pixelsPerPoint), path);
}

void OffScreen::save(const Bitmap& frame, const std::string& path) {
    std::error_code ignored;  // the write below fails too
    // For a bare "shot.png" the parent is empty; whatever error that gives is dropped, and the
    // write decides.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!frame.savePng(path)) throw Error("cannot write " + path);
}
