#pragma once

#include <string_view>

#include "app/views/stage/Window.h"

/// The personal escort's rules, and a start that leads to the choice of a cart.
class DartCartDescDlg : public Window {
public:
    /// Replaces what `area` shows by rules in markup, 20 points narrower than it, from its upper left corner
    /// with a margin; a scroll area scrolls them. Gives the height that they take with their margins.
    static float showRichText(Node& area, std::string_view markup);

protected:
    void onOpen() override;

private:
    void showRules();
};
