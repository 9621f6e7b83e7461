#pragma once

#include "app/views/stage/HudLanes.h"

#include <string>
#include <variant>

#include "app/views/stage/View.h"
#include "app/views/world/tips/Pacing.h"

class LM_TipInfo;
class SM_TextMessage;

/// Floats short hints over the world and its screens, two a second in each of two columns. Screens reach it
/// through `showTip` and `showItemTip`.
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
    Node& addFadingStrip(std::string_view layout);
    /// Moves it into room clear of the HUD, the world's names and the other hints.
    void standClear(Node& shown, const HudLanes::Forms& forms = {});
    /// Moves a hint of the centre column clear as `standClear` does, in the column of those that show: where
    /// the room it finds lies apart from them, they end early and it takes the room that they leave.
    void stackInColumn(Node& shown, const HudLanes::Forms& forms);
    std::vector<Rect> othersThan(const Node& shown) const;

    WaitingLine<std::variant<std::string, ItemEntry>> tipsTb_;
    WaitingLine<std::string> leftTipTb_;
    /// The hints of the centre column that may still show, in the order they came.
    std::vector<Weak<Node>> column_;
    Beat tipsTimeInterval_{0.5};
};
