/*
 * Picks the badge picture by number; a badge being hidden keeps its previous picture.
 */
#include "app/views/recharge/gift/Discount.h"

#include <fmt/format.h>

void showDiscount(Sprite& badge, int tenths) {
    const bool known = tenths >= 1 && tenths <= 9;
    badge.setVisible(known);
    if (known) badge.setPicture(fmt::format("ui_gift_discount_{}.png", tenths));
}
