#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/views/hud/HudComponent.h"
#include "app/views/stage/HudLanes.h"

class SM_ShowExtButton;

/// Which of the HUD's groups are out. It starts with all of them but the main menu.
class HudFolding : public HudComponent {
public:
    /// Shows the main menu in place of the skill wheel, or folds it in.
    void switchOpEx(bool show);
    void switchChargeOpEx(bool show);
    /// Clears the screen of the button groups, the task panel and the menu, or brings them back.
    void swtichGameStageShowStatusEx(bool show);
    /// Stands `bubble` beside `button`, its tail at it, and makes room for it: it keeps its one row where
    /// that has room, else takes the first narrower form that has, its text wrapped over two rows or three, a
    /// little smaller in the tightest; and a form wrapped over no more rows that stands a margin clear of
    /// what it keeps clear of, here or where the charge rows step aside, comes before any that only just
    /// clears it. Where the charge rows still stand in the way of a bubble of the top rows, they step aside
    /// on their grid, the upper row alone or both, down by the bubble's height or left by whole columns, to
    /// the nearest place where they cover nothing of the rest of the HUD nor the player's figure or a
    /// person's name, and where every bubble of the top rows that shows still stands clear beside its button;
    /// they come back once every bubble they made room for has gone. Where the screen has room for the new
    /// bubble only without the others, the latest of those in its way end early; where it has none, the rows
    /// may stand over the NPCs' names, and else the buttons under the new one fold out of sight while it
    /// shows.
    void makeRoomFor(Node& bubble, const Node& button);
    /// Whether `node` is of the charge rows while they stand aside from their home for a bubble.
    bool standsAside(const Node& node) const;
    /// An offer bubble's size and font size as its layout gives them.
    struct BubbleLayout {
        Size size;
        float letters;
    };
    /// The slots of the top rows: the activity group's and the charge rows'.
    static constexpr std::array<const char*, 2> kTopSlots{"panel_activity", "panel_charge"};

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
    /// Folds the HUD's controls (`isControl`) under the buttons of the main menu, `menu`, while it shows.
    void foldUnder(Node& menu);
    /// Has the top rows stand where the layout puts them on the screen, a little smaller on the smallest
    /// screens, whenever its size has changed since they last did; says whether it had.
    bool fitTopRows();
    /// Has the charge rows stand at home on the screen as it is now, and the bubbles that show find their
    /// room on it again.
    void standBubblesAgain();
    /// Has the charge rows stand at home, beside no bubble.
    void standAtHome();
    void placeCharge();
    /// A bubble of the top rows that shows, with the button it speaks for.
    struct Held {
        Ref<Node> bubble;
        Ref<const Node> button;
    };
    /// The bubbles that the rows make room for now, with `bubble` for `button` last; those gone are dropped.
    std::vector<Held> heldWith(Node& bubble, const Node& button);
    /// Where the rows stand now, each of `bubbles` stands beside its button, in the roomiest of its forms
    /// that has room, clear of the HUD, the names and one another, a margin clear where a form has that room
    /// and, `onlyWithMargin`, only so; and the rows cover nothing they keep clear of, a row that stands aside
    /// the NPCs' names too `withNpcNames`.
    bool standClear(const std::vector<Held>& bubbles, bool withNpcNames, bool onlyWithMargin);
    /// Steps the charge rows, from their home, to the nearest place where `standClear(bubbles,
    /// withNpcNames, onlyWithMargin)`; says whether one was.
    bool stepAsideFor(const std::vector<Held>& bubbles, bool withNpcNames, bool onlyWithMargin);
    /// The room beside `button` for `bubble` as it is shaped now, `roomy` a margin clear of what it keeps
    /// clear of and of the top rows' glows, where that folds nothing.
    std::optional<HudLanes::BubbleRoom> roomOf(Node& bubble, const Node& button, bool roomy) const;
    /// Shapes `bubble` in the first of its forms that has room beside `button` clear of `placed`, or in the
    /// first after it, wrapped over no more rows, that has that room with the margin, and gives the room;
    /// `onlyWithMargin`, only in one with the margin.
    std::optional<HudLanes::BubbleRoom> shapeForRoom(Node& bubble, const Node& button, bool onlyWithMargin,
                                                     const std::vector<Rect>& placed);
    /// Stands `bubble`, as it is shaped now, in the room beside `button`, with the margin where there is
    /// room for it; says whether it found room that folds nothing.
    bool standBeside(Node& bubble, const Node& button) const;
    /// Where a bubble stands and how, to stand so again where no step leaves it room.
    struct Pose {
        Ref<Node> bubble;
        Ref<const Node> button;
        Vec2 at;
        /// Of the bubbles' forms.
        size_t form;
        Vec2 tailAt;
        float tailTurn;
        Vec2 tailAnchor;
    };
    std::vector<Pose> posesOf(const std::vector<Held>& bubbles);
    void restore(const Pose& pose);
    void holdRoomFor(const std::vector<Held>& bubbles);
    void releaseRoom();
    /// A bubble as its layout has it, when first seen here, and the form it has taken since.
    struct KnownBubble {
        Weak<Node> bubble;
        BubbleLayout layout;
        size_t form = 0;
    };
    KnownBubble& known(Node& bubble);
    /// Lays `bubble` out in one of the bubbles' forms, from the roomiest, 0, as its layout has it.
    void shape(Node& bubble, size_t form);
    /// How many of the bubbles' forms `bubble` may take, the roomiest first.
    static size_t formsOf(Node& bubble);
    /// Has the charge rows' own bubbles that show stand beside their buttons again, where the rows stand now.
    void repointChargeBubbles();

    bool isSwitch_ = false;
    /// `Node::layoutGeneration()` when the menu last folded what lies under it.
    uint64_t foldedIn_ = 0;
    bool isChargeShown_ = true;
    bool isStageShown_ = true;
    /// The screen that the top rows last stood on.
    Size fittedFor_;
    /// Whether the bubbles that show are to find their room again on a screen that has changed.
    bool standAgain_ = false;
    /// Whether the menu was out when the screen was last cleared.
    bool showMainMenu_ = false;
    /// The activity rows as the charge rows stand for them now.
    int shownRows_ = 2;
    /// Where the layout puts the charge rows' slot and its rows within it.
    struct ChargeHomes {
        Size size;
        Vec2 foot;
        Vec2 lowerRow;
        Vec2 upperRow;
    };
    std::optional<ChargeHomes> homes_;
    /// How far the charge rows stand aside from their home for the bubbles that need their room, and how far
    /// the upper row stands to the left beyond that.
    Vec2 aside_;
    float upperAside_ = 0;
    struct RoomFor {
        Weak<Node> bubble;
        Weak<const Node> button;
    };
    std::vector<RoomFor> roomFor_;
    std::vector<KnownBubble> known_;
    Handle roomWatch_;
};
