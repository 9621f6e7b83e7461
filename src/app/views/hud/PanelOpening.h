#pragma once

#include "app/Features.h"
#include "app/views/hud/HudComponent.h"

struct GotoViewOptions {
    bool isCloseOtherDlg = false;
    /// Markup that the player must confirm first; for the dialogs without an opener, their text.
    std::string exStrInfo = {};
};

/// Resolves a panel's identifier through the openers that the areas have registered in `Features`.
class PanelOpening : public HudComponent {
public:
    /// Other screens close before any confirmation is asked, and only for a panel that has an opener.
    static void doAction_gotoView(PanelID panel, const PanelRequest& request = {},
                                  const GotoViewOptions& options = {});
    /// In a review build, tells the server what the player opened.
    static void traceAction(std::string_view action);

protected:
    void onEnter() override;
};
