#pragma once

#include "app/views/world/setting/SettingPage.h"

/// What the character picks up by itself.
class PickUpSettingPage : public SettingPage {
protected:
    void onEnter() override;
};
