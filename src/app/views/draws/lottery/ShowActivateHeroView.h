#pragma once

#include "app/views/stage/Window.h"

/// The card of a hero that has just been activated; accepting it closes the screen. Several may stand at
/// once.
class ShowActivateHeroView : public Window {
public:
    explicit ShowActivateHeroView(int heroID) : heroID_(heroID) {}

protected:
    void onOpen() override;

private:
    int heroID_;
};
