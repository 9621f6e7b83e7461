#pragma once

#include <vector>

#include "app/views/stage/Window.h"
#include "app/views/stage/WorldCover.h"
#include "core/Listening.h"
#include "engine/scene/Node.h"

class SM_IntValueChanged;

/// The money bar: gold, bound gold, ingots and bound ingots in a row of 520 by 32, anchored at its lower left
/// corner. It follows the purse while it is in the scene.
class Widget_GameMoneyPlusList : public Listening<Node>, public WindowParts::MoneyBar {
public:
    Widget_GameMoneyPlusList();

    void updateCount();
    void changeGoldCount(int64_t amount) { changeCount("lab_count_Gold", amount); }
    void changeBindGoldCount(int64_t amount) { changeCount("lab_count_bindGold", amount); }
    void changeYBCount(int64_t amount) { changeCount("lab_count_YB", amount); }
    void changeBindYBCount(int64_t amount) { changeCount("lab_count_bindYB", amount); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void changeCount(std::string_view label, int64_t amount);
    void intValueChanged(const SM_IntValueChanged& message);

    Ref<Node> uiLayout_;
    /// The bars of the windows beneath, hidden while this one, in front, shows the same purse.
    std::vector<Weak<Node>> covered_;
    /// Over the world the HUD's top rows would peep out around it.
    CoverMark coverMark_;
};
