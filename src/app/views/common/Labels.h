#pragma once

#include "engine/text/Label.h"

struct ColoredText {
    std::string text;
    Color color;
};

/// Shows the parts one after the other, each in its colour, without their line feeds.
void Label_setColorString(Label& label, const std::vector<ColoredText>& parts);
/// Gives a label the text and the colours of markup.
void Label_setColorHtmlString(Label& label, std::string_view markup);

/// Shows a price, red when it is more than `owned`. With a discount price above 0 it is struck out, and that
/// price stands beside it.
void updateDiscountPrice(Label& label, int64_t price, int64_t discountPrice, int64_t owned);

/// Sets the text of a label; a picture node shows `picturePrefix` + `pictureName`, unless the prefix is
/// empty.
void gameTitle_set(Node& node, std::string_view text, std::string_view picturePrefix = {},
                   std::string_view pictureName = {});
