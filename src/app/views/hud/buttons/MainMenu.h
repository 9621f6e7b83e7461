#pragma once

#include "app/views/hud/HudComponent.h"

/// The fold-out block of buttons that lead to the character's own screens, and the button that folds it.
class MainMenu : public HudComponent {
public:
    /// Gives a button the red dots of the screens behind the menu, and the tap that folds it. With
    /// `characterOnly` it gets the dots of the character screen and nothing else.
    static void setupUI_mainmenuSwitchButton(Node& button, bool characterOnly = false);

protected:
    void onEnter() override;

private:
    /// Packs the visible buttons into columns, from the right.
    void relayoutCallBack();
    void setupBagShortcut();

    Ref<Node> panel_;
};
