/*
 * Paints the director's scene into a hidden window on SDL's dummy video driver and times it. A
 * frame goes from the director to the canvas to the presenter, where the clock stops. The swap
 * follows, timed apart.
 */
#include "bench/WindowFrames.h"

#include <SDL.h>

#include <chrono>

#include "base/Error.h"
#include "engine/scene/Director.h"
#include "engine/window/Presenter.h"

void WindowFrames::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowFrames::WindowFrames() {
    // SDL picks its driver when video starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(std::string("no video: ") + SDL_GetError());
    const Size size = Director::getInstance().getVisibleSize();
    window_.reset(SDL_CreateWindow("bench", 0, 0, int(size.width), int(size.height), SDL_WINDOW_HIDDEN));
    if (!window_) throw Error(std::string("cannot open the window: ") + SDL_GetError());
    presenter_ = std::make_unique<Presenter>(window_.get());
}

WindowFrames::~WindowFrames() {
    presenter_.reset();
}

double WindowFrames::frame() {
    using Clock = std::chrono::steady_clock;
    Director& director = Director::getInstance();
    const ThreadUse used = notesUse_ ? ThreadUse::now() : ThreadUse();
    const Clock::time_point start = Clock::now();
    canvas_.begin(director.getVisibleSize());
    director.draw(canvas_);
    const bool drawn = presenter_->render(canvas_);
    const std::chrono::duration<double> took = Clock::now() - start;
    // Read once the clock has stopped, so its system calls stay out of `took`.
    if (notesUse_) lastFrameUse_ = ThreadUse::now() - used;
    // A frame for which `render` returns false reports 0, not the swap before it.
    lastSwap_ = 0;
    if (drawn) {
        const Clock::time_point swapped = Clock::now();
        presenter_->swap();
        lastSwap_ = std::chrono::duration<double>(Clock::now() - swapped).count();
    }
    return took.count();
}
