#pragma once

#include "app/views/stage/Window.h"

class TaskDialog;

/// A dialogue that covers the screen and turns a page at every tap.
class PagedTalk : public Window {
protected:
    using Window::Window;

    void addFrame(float fontSize, Color color);
    /// The talker "0" is shown as `playerName`.
    void showPage(const TaskDialog& page, const std::string& playerName);

    virtual void next() = 0;
    virtual void skip() = 0;
};
