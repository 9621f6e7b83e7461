#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "app/views/stage/WorldCover.h"

/// What a window does when it is opened while a forced guide runs.
enum class UnderGuide { Close, Stay };

struct WindowOptions {
    UnderGuide underGuide = UnderGuide::Close;
    /// The forced guides that lead through this window, under which it stays in any case.
    std::vector<std::string> guides;
    /// Its name on the guide's stack of open screens, if it has one.
    std::string guideViewName;
    bool closesOnGotoMainScene = true;
    /// A popup as large as a framed window counts in the `WorldCover` as one, so that the HUD's top rows
    /// leave.
    bool coversWorld = false;
};

/// A view that stands over the world until it is closed: a window, a dialog, a popup.
///
///     RoleBagView::RoleBagView() : Window({.guides = {"guide_resolve"}}) {}
class Window : public View {
public:
    explicit Window(WindowOptions options = {}) : options_(std::move(options)) {}

protected:
    /// Builds the window. It does not run when a guide turns the window away.
    virtual void onOpen() = 0;
    /// Runs on leaving the scene, if `onOpen` ran.
    virtual void onClose() {}

private:
    void onEnter() final;
    void onExit() final;

    WindowOptions options_;
    bool open_ = false;
    CoverMark coverMark_;
};
