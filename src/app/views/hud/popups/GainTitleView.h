#pragma once

#include "app/views/stage/Window.h"

class SM_TitleAdd;

/// Celebrates a title that the player has gained, and leads to it in the character window.
class GainTitleView : public Window {
public:
    static void addTitle(const SM_TitleAdd& title);

    explicit GainTitleView(int titleID) : Window({.underGuide = UnderGuide::Stay}), titleID_(titleID) {}

protected:
    void onOpen() override;

private:
    void viewTitle();

    int titleID_;
};
