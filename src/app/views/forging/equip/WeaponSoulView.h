#pragma once

#include "app/views/stage/Window.h"

/// The weapon's soul infusion in a window of its own, with the common frame's title, close box and money bar.
/// The forge window's super weapon tab, which the growth guide's weapon-soul row opens, leads to it.
class WeaponSoulView : public Window {
protected:
    void onOpen() override;
};
