#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Director.h"

union SDL_Event;

/// Brings a window's mouse, fingers, keys and typed text to the director.
class WindowInput {
public:
    /// In the units of the window's events.
    void setWindowSize(Size size) { windowSize_ = size; }
    void handle(const SDL_Event& event);
    /// Runs the input method while a node takes typed text, with its candidates beside that node.
    void followTextFocus();

private:
    /// From fractions of the window, y down.
    static Vec2 toWorld(float x, float y);
    void mouse(TouchPhase phase, int x, int y);
    void finger(TouchPhase phase, const SDL_Event& event);
    void key(const SDL_Event& event);
    /// The window lost the focus, and will not hear of the release.
    void releaseAll();

    Size windowSize_{1, 1};
    Vec2 pointer_;
    bool mouseDown_ = false;
    std::vector<int64_t> fingers_;  // a finger's place here gives its touch id
    Rect textBox_;
};
