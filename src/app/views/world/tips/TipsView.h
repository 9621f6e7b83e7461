#pragma once

#include "app/views/stage/HudLanes.h"

#include <string>
#include <variant>

#include "app/views/stage/View.h"
#include "app/views/world/tips/Pacing.h"

class LM_TipInfo;
class SM_TextMessage;

/// Floats short hints up over the world and its screens, two a second in each of two columns. Screens reach
/// it through `showTip` and `showItemTip`.
class TipsView : public View {
public:
    void goneWordTipsView(std::string text);
    void leftTipsInfo(std::string text);
    void getItemTipsView(int picID, int64_t count, int quality, std::string name);

protected:
    void onEnter() override;

private:
    struct ItemEntry {
        int picID;
        int64_t count;
        int quality;
        std::string name;
    };

    void onItemTip(const LM_TipInfo& tip);
    void onTextMessage(const SM_TextMessage& message);
    void showWildWeapon(const Json& bonus);

    void tick(double seconds);
    void tipsText();
    Node& floatEntry(const std::string& text);
    Node& floatEntry(const ItemEntry& item);
    Node& addStrip(std::string_view layout);
    /// Moves it into room clear of the HUD, the world's names and the other hints.
    void standClear(Node& shown, const std::vector<Rect>& also = {});
    /// What a float that stands keeps clear of: the others, and the way of those that rise.
    std::vector<Rect> keptClearStanding(const Node& shown);
    /// Has a hint's strip stand clear for as long as it would rise.
    void standFor(Node& strip, const std::vector<Rect>& also = {});
    /// Where one that stands after `shown` would read before it: above it, and to its left in its row.
    std::vector<Rect> readBefore(const Rect& shown) const;
    /// Moves a hint's strip into room clear as `standClear` does all along its rise, and has it rise and go;
    /// where the screen has no room for its way, it stands clear as long, the first of a column with room
    /// free under it for those that `column` says follow, where the screen has that room.
    void floatClear(Node& strip, const HudLanes::Column& column = {});
    /// As `floatClear`, over the frame of the window in front alone; false, and it stays where it is, where
    /// no window stands in front or its frame has no such room.
    bool floatOverFrontWindow(Node& strip, const std::vector<Rect>& also, const HudLanes::Column& column);
    /// Has a hint's strip, placed, rise and go, or stand and go.
    void rise(Node& strip);
    void stand(Node& strip);
    bool isRising(const Node& shown) const;
    /// The boxes of the other floats, those that rise and those that stand.
    struct Others {
        std::vector<Rect> rising;
        std::vector<Rect> standing;
    };
    Others othersThan(const Node& shown);

    WaitingLine<std::variant<std::string, ItemEntry>> tipsTb_;
    WaitingLine<std::string> leftTipTb_;
    Beat tipsTimeInterval_{0.5};
    /// The newest hint of the centre column, and where the first of it started, as a screen height.
    Weak<Node> newestOfColumn_;
    float columnTop_ = 0;
    /// Whether the first of the column kept a row to its right for those that follow, rather than a column.
    bool across_ = false;
    /// The floats that rise as they show.
    std::vector<Weak<Node>> rising_;
};
