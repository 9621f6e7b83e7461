#pragma once

#include "app/views/stage/Window.h"

/// The server asks the player for the sex of a new hero. The answer goes once: on confirming, or by itself
/// after thirty seconds with the choice as it stands. A view closed otherwise answers nothing.
class HeroSexChooseView : public Window {
public:
    HeroSexChooseView(int job, int gender);

protected:
    void onOpen() override;

private:
    void choose(int sex);
    void tick();
    void answer();

    int job_;
    int sex_;
    int countTime_ = 30;
    Handle countDown_;
};
