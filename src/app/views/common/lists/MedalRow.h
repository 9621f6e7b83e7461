#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

struct MedalLook {
    /// Of the medal picture "ui_common_ranking_number_N.png".
    float scale = 1;
    /// Whether the name takes the colour of places 1 to 3; other places are white.
    bool colorsName = false;
};

/// The place of a ranking's row: places 1 to 3 show a medal in place of the number.
class MedalRow {
public:
    /// Places below 1 show as numbers. A missing name leaves only the colour out.
    static void show(int place, Sprite& medal, Label& number, Label* name = nullptr,
                     const MedalLook& look = {});
    /// Gold, cyan and coral; white from place 4.
    static Color placeColor(int place);
};
