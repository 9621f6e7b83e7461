#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/hud/HudComponent.h"

class SM_ShowExtButton;

/// Which of the HUD's groups are out. It starts with all of them but the main menu.
class HudFolding : public HudComponent {
public:
    /// Shows the main menu in place of the skill wheel, or folds it in.
    void switchOpEx(bool show);
    void switchChargeOpEx(bool show);
    /// Clears the screen of the button groups, the task panel and the menu, or brings them back.
    void swtichGameStageShowStatusEx(bool show);
    /// Makes room for `bubble`, about to stand beside `button`: it keeps its one row where that has room,
    /// else wraps its text over two in a narrower frame. Where the charge rows still stand in the way of a
    /// bubble of the top rows, they step aside on their grid, down by the bubble's height or left by whole
    /// columns, to the nearest place where they cover nothing of the rest of the HUD nor the player's figure
    /// or name, and come back once every bubble they made room for has gone.
    void makeRoomFor(Node& bubble, const Node& button);

protected:
    void onEnter() override;

private:
    void onAction_switchBottomButtonGroups() { switchOpEx(!isSwitch_); }
    void switchChargeOp() { switchChargeOpEx(!isChargeShown_); }
    void swtichGameStageShowStatus() { swtichGameStageShowStatusEx(!isStageShown_); }
    void clickMap() { switchOpEx(false); }
    void showTaskList();
    void onShowExtButton(const SM_ShowExtButton& message);
    void reflowTopRows();
    void placeCharge();
    /// Steps the charge rows, from their home, to the nearest place where `bubble` `fits` beside `button`
    /// and they cover nothing they keep clear of (`withNpcNames` the NPCs' names too); says whether one was.
    bool stepAsideFor(Node& bubble, const Node& button, const std::function<bool()>& fits, bool withNpcNames);
    void holdRoomFor(Node& bubble);
    void releaseRoom();
    /// The size the layout gives `bubble`, as it was when first seen here.
    Size wideForm(Node& bubble);
    /// Has the charge rows' own bubbles that show stand beside their buttons again, where the rows stand now.
    void repointChargeBubbles();

    bool isSwitch_ = false;
    bool isChargeShown_ = true;
    bool isStageShown_ = true;
    /// Whether the menu was out when the screen was last cleared.
    bool showMainMenu_ = false;
    /// The activity rows as the charge rows stand for them now.
    int shownRows_ = 2;
    /// Where the layout puts the charge rows' slot and the lower row within it.
    struct ChargeHomes {
        Size size;
        Vec2 foot;
        Vec2 lowerRow;
    };
    std::optional<ChargeHomes> homes_;
    /// How far the charge rows stand aside from their home for the bubbles that need their room.
    Vec2 aside_;
    std::vector<Weak<Node>> roomFor_;
    struct WideForm {
        Weak<Node> bubble;
        Size size;
    };
    std::vector<WideForm> wideForms_;
    Handle roomWatch_;
};
