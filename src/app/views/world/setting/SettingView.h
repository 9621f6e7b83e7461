#pragma once

#include "app/views/stage/Window.h"

/// The settings, in four tabs. Every change is stored as it is made. The window also leads to another
/// character.
class SettingView : public Window {
public:
    SettingView();

    /// Blocks the screen and asks the server to let the character go.
    void switchCharacter();

protected:
    void onOpen() override;

private:
    void addFrame();
};
