/*
 * Colours a price and decides on payment by one comparison with a stored pool, so a white price is
 * one that pay accepts.
 */
#include "app/views/dungeons/devilDom/DefencePrice.h"

#include "app/ConstColors.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

int64_t DefencePrice::ingots(bool withBound) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return player.getYBNum() + (withBound ? player.getBindYBNum() : 0);
}

void DefencePrice::show(Label& label, Sprite* icon, std::optional<bool> bound) const {
    label.setString(std::to_string(price));
    label.setColor(affordable() ? TextColor::cl_white : TextColor::cl_red);
    // The picture stays as it is unless both an icon and a choice are given.
    if (icon && bound) icon->setPicture(*bound ? "ui_itm0921.png" : "ui_itm0920.png");
}

// Deducts nothing: true just lets the caller go on.
bool DefencePrice::pay() const {
    if (affordable()) return true;
    showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    return false;
}
