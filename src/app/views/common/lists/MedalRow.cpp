/*
 * Draws a ranking place as a medal or a plain number, and tints the name on request.
 */
#include "app/views/common/lists/MedalRow.h"

#include <fmt/core.h>

#include "app/ConstColors.h"

namespace {

constexpr int kMedals = 3;

}  // namespace

void MedalRow::show(int place, Sprite& medal, Label& number, Label* name, const MedalLook& look) {
    const bool hasMedal = place >= 1 && place <= kMedals;
    // Both visibilities are set on every call, so a reused row can change from medal to number and
    // back.
    medal.setVisible(hasMedal);
    number.setVisible(!hasMedal);
    if (hasMedal) {
        medal.setPicture(fmt::format("ui_common_ranking_number_{}.png", place));
        medal.setScale(look.scale);
    } else {
        number.setNumber(place);
    }
    if (name && look.colorsName) name->setTextColor(placeColor(place));
}

Color MedalRow::placeColor(int place) {
    switch (place) {
        case 1: return GameColorDefine::Rank_1;
        case 2: return GameColorDefine::Rank_2;
        case 3: return GameColorDefine::Rank_3;
        default: return GameColorDefine::White;
    }
}
