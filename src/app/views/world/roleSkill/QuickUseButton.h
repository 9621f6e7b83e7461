#pragma once

#include "app/views/stage/View.h"

/// Uses one of an item from the bag, and then waits out its cool-down. It fills a button of the wheel's
/// layout.
class QuickUseButton : public View {
public:
    /// `itemID` is asked again at each use and redraw; `hint` is for when the bag holds none.
    QuickUseButton(int (*itemID)(), std::string_view hint) : itemID_(itemID), hint_(hint) {}

protected:
    void onEnter() override;

private:
    void use();
    void refresh();

    int (*itemID_)();
    std::string hint_;
    bool ready_ = true;
};
