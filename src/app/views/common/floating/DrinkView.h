#pragma once

#include <vector>

#include "app/views/common/floating/FloatingStrip.h"

/// Offers the wines of the drinking event under the HUD's drink button. A tap asks the server to drink one.
class DrinkView : public FloatingStrip {
public:
    /// `wineItemIDs` is the event's list, of which four at most are shown. Null when the button has no
    /// parent.
    static Ref<DrinkView> showDrinkPanel(Node& button, const Json& wineItemIDs);

    explicit DrinkView(const Json& wineItemIDs);

protected:
    void onEnter() override;

private:
    Ref<Node> createCell(int wineID, std::string_view name);
    void placeTip();

    std::vector<int> drinkData_;
};
