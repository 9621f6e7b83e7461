#pragma once

#include <memory>

#include "bench/ThreadUse.h"
#include "engine/render/Canvas.h"

struct SDL_Window;
class Presenter;

/// Draws the running scene as the desktop window does, painting and presenting, into a window of a driver
/// that shows nothing. The swap, which carries out the drawing that presenting queued, is left out of the
/// time: on a screen it is the graphics card's.
class WindowFrames {
public:
    WindowFrames();
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    /// Paints and presents a frame, and returns the seconds that took.
    double frame();
    /// Has each frame note what it used of this thread while it was timed: two calls to the system on either
    /// side, which a run of a million frames would feel.
    void noteUse() { notesUse_ = true; }
    /// What the last frame used of this thread while it was timed, once `noteUse` was called.
    const ThreadUse& lastFrameUse() const { return lastFrameUse_; }
    /// The seconds that the last frame's swap took, left out of its time. A software renderer carries out
    /// there, on this thread, all the drawing that presenting queued.
    double lastSwap() const { return lastSwap_; }
    const Canvas& canvas() const { return canvas_; }

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
    };
    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<Presenter> presenter_;
    Canvas canvas_{Canvas::Output::Pixels};
    bool notesUse_ = false;
    ThreadUse lastFrameUse_;
    double lastSwap_ = 0;
};
