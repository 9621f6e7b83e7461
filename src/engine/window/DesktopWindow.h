#pragma once

#include <memory>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/window/Presenter.h"
#include "engine/window/WindowInput.h"

/// The client's window and its main loop. It needs a current `Runtime`.
class DesktopWindow {
public:
    static constexpr Size kDefaultSize{1136, 640};

    /// Opens the window and gives the director its visible size. Throws an `Error` of one line when there is
    /// no display.
    explicit DesktopWindow(const std::string& title, Size size = kDefaultSize);

    /// Takes input, steps the runtime and draws, until the window is closed or the director ends.
    void run();

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
    };

    void fit();
    void draw();

    std::unique_ptr<SDL_Window, Closer> window_;
    Presenter presenter_;
    WindowInput input_;
    Canvas canvas_{Canvas::Output::Pixels};
    float pixelsPerPoint_ = 1;
};
