#pragma once

#include <map>

#include "app/views/stage/Window.h"

/// The rune book: every kind of rune in a grid, and the chosen one's abilities.
class RunesCheckView : public Window {
public:
    /// Each entry in its cell, in the order of the list.
    void showAllRuneInfoView(const Json& list);
    void updateSelectedRunesDetailInfo();
    int selected() const { return curSelRuneID_; }

protected:
    void onOpen() override;

private:
    void updateRuneAbility(const Json& entry);

    int curSelRuneID_ = 0;
    int lastSelRuneID_ = 0;
    std::map<int, Ref<Node>> cells_;
};
