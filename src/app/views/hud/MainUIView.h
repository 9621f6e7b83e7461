#pragma once

#include "app/views/hud/HudFolding.h"
#include "app/views/hud/PanelOpening.h"
#include "app/views/hud/pushes/ServerProgressBar.h"
#include "app/views/stage/View.h"

class MainUIPanel_taskAndTroop;

/// The interface that stands over the world. It loads the layout, fills its slots with the views that
/// `Features` knows, and owns the components that do the rest.
class MainUIView : public View {
public:
    /// Null outside the game. The views in its slots already find it while they enter.
    static MainUIView* getInstance();

    /// The root of the layout, which also carries the floating menus.
    Node& mainUIViewRootLayer() const { return *root_; }

    void doAction_gotoView(PanelID panel, const PanelRequest& request = {},
                           const GotoViewOptions& options = {}) const {
        PanelOpening::doAction_gotoView(panel, request, options);
    }
    /// Shows the main menu in place of the skill wheel, or folds it in.
    void switchOpEx(bool show) { folding_->switchOpEx(show); }
    /// Brings the button groups and the task panel back, or clears the screen of them.
    void swtichGameStageShowStatusEx(bool show) { folding_->swtichGameStageShowStatusEx(show); }
    /// Stands `bubble` beside `button`, making room for it in the top rows.
    void makeRoomFor(Node& bubble, const Node& button) { folding_->makeRoomFor(bubble, button); }
    /// Whether `node` is of the top rows that stand aside from their home for a bubble.
    bool standsAside(const Node& node) const { return folding_->standsAside(node); }
    MainUIPanel_taskAndTroop& panel_taskAndTroop() const;
    /// Offers those wines at the drink button.
    void showDrinkView(const Json& wineItemIDs) const;
    /// Whether the server's timed progress bar is up.
    bool isDrinking() const { return progressBar_->isDrinking(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Null when nobody has registered the view.
    Ref<Node> addMainUIPanel(std::string_view slotName, std::string_view panelName);
    void fillSlots();
    void addChat();
    void addButtons();
    void addComponents();
    void showTopRows(bool covered);
    /// Tells the world's view where on the screen the player stands, clear of the HUD.
    void placeThePlayer() const;

    Ref<Node> root_;
    /// Whether the top rows yield to a window over the world.
    bool topRowsYield_ = false;
    Ref<MainUIPanel_taskAndTroop> taskPanel_;
    Ref<HudFolding> folding_ = make<HudFolding>();
    Ref<ServerProgressBar> progressBar_ = make<ServerProgressBar>();
};
