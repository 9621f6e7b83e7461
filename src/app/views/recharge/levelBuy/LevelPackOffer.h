#pragma once

#include "base/Json.h"

class Node;

/// What both forms of the level discount packs do with a pack record of the "levelBuy" record: tell the
/// server that it was looked at, draw its prices and items, and buy it after the pack's own question.
class LevelPackOffer {
public:
    /// While the pack is not marked looked at; each time, until the next offer marks it.
    static void look(const Json& pack);
    /// "lab_oldPrice", "lab_price", "img_discount" and the items in "panel_gifts", under `root`.
    static void showPrices(Node& root, const Json& pack);
    /// Asks with the pack's `tishi`; the confirmation buys the pack that the box was opened for.
    static void confirmBuy(const Json& pack);
};
