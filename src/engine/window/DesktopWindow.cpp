/*
 * Opens an SDL window and runs the client in fixed steps of time. Each turn of the loop hands over
 * all waiting input, then either idles for a moment or fits the window, runs the steps that are
 * due and draws once. The pixel scale that fit works out is what draw paints with, so fitting
 * comes first. The loop checks for the director's end between turns.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL.h>

#include <chrono>

#include "base/Runtime.h"
#include "engine/window/ScreenFit.h"

namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 320;
/// After a longer stall the lost time is dropped, in place of being raced through.
constexpr double kMaxLagSeconds = 1;
/// A frame that comes this much early still gets its step, or a 60 Hz display would stutter.
constexpr double kEarlySeconds = 0.002;

SDL_Window* openWindow(const std::string& title, Size size) {
    // Left to itself, SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Keeps a finger's touch from arriving a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("there is no display to open the window on: ") + SDL_GetError());
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                         int(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    return window;
}

/// After these the window may show something other than the last frame.
bool losesPixels(uint8_t windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void DesktopWindow::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    // Matches the SDL_InitSubSystem in openWindow, and comes after the window is destroyed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window is declared before the presenter, so it exists when the presenter is built and
// outlives it.
DesktopWindow::DesktopWindow(const std::string& title, Size size)
    : window_(openWindow(title, size)), presenter_(window_.get()) {
    fit();
}

void DesktopWindow::fit() {
    const auto [width, height] = presenter_.outputSize();
    // Without an output area there is nothing to fit, and the last scale and size stay.
    if (width <= 0 || height <= 0) return;
    const ScreenFit fit = ScreenFit::of(width, height);
    pixelsPerPoint_ = fit.pixelsPerPoint;
    Director& director = Director::getInstance();
    if (fit.visibleSize != director.getVisibleSize()) director.setVisibleSize(fit.visibleSize);

    int windowWidth = 0, windowHeight = 0;
    // Asked for apart from the output size, which counts pixels: on a high-density display the
    // window's own units can be larger.
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    input_.setWindowSize({windowWidth, windowHeight});
}

void DesktopWindow::draw() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    Director& director = Director::getInstance();
    canvas_.begin(director.getVisibleSize(), pixelsPerPoint_);
    protect([&] { director.draw(canvas_); });
    presenter_.present(canvas_);
}

void DesktopWindow::run() {
    // The time at which the next step is due. It advances by whole steps, not from when a frame
    // happened to run, so small delays do not add up.
    double nextStep = steadySeconds();
    while (!Director::getInstance().hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // A renderer may lose what it drew into textures of its own, which the window shows.
            if ((event.type == SDL_WINDOWEVENT && losesPixels(event.window.event)) ||
                event.type == SDL_RENDER_TARGETS_RESET) {
                // Has to come before the next draw, which might otherwise leave lost parts of the
                // window unpainted.
                presenter_.showWholeAgain();
            }
            protect([&] { input_.handle(event); });
        }
        const double now = steadySeconds() + kEarlySeconds;
        if (now < nextStep) {
            protect([] { Runtime::current().idled.emit(); });
            // Gives up the processor briefly between steps; input is still read on each turn.
            SDL_Delay(1);
            continue;
        }
        protect([&] { fit(); });
        // Runs every step that has come due. After a stall of 3 seconds, the due time is moved up
        // to 1 second ago, so about one second's worth of steps is made up and the rest is
        // skipped.
        for (nextStep = std::max(nextStep, now - kMaxLagSeconds); nextStep <= now; nextStep += kStepSeconds) {
            Runtime::current().step();
        }
        input_.followTextFocus();
        // Once for all the steps just run, so catching up costs no extra frames.
        draw();
    }
}
