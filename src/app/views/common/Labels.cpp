/*
 * Fills labels whose look depends on their content: text coloured part by part, prices that turn
 * red when they cost too much, and titles that are either text or a picture. A discounted price
 * keeps its strike and its second price as named children of the label, so repeated updates find
 * them again instead of adding more.
 */
#include "app/views/common/Labels.h"

#include "app/ConstColors.h"
#include "base/Text.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float kStrikeAngle = 16;
constexpr float kStrikeOverhang = 8;
constexpr float kDiscountGap = 6;

void addDiscountParts(Label& label) {
    Image& strike = label.add<Image>("ui_common_hongxian.png");
    strike.setName("img");
    strike.setRotation(kStrikeAngle);
    Label& discount = label.add<Label>("", label.getFontSize());
    discount.setName("lab_discountPrice");
    discount.setAnchorPoint(Anchor::Left);
}

}  // namespace

void Label_setColorString(Label& label, const std::vector<ColoredText>& parts) {
    std::vector<std::string> texts;
    for (const ColoredText& part : parts) texts.push_back(replaceAll(part.text, "\n", ""));
    label.setTextColor(Color::White);
    label.setString(join(texts, ""));

    int first = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Measured on the text without line feeds and in characters rather than bytes, so that the
        // ranges match the string shown. For "ab\n" and "cd" the second colour starts at 2.
        const int length = utf8::length(texts[i]);
        label.setLetterColor(first, length, parts[i].color);
        first += length;
    }
}

void Label_setColorHtmlString(Label& label, std::string_view markup) {
    RichText::setColorLabel(label, markup);
}

void updateDiscountPrice(Label& label, int64_t price, int64_t discountPrice, int64_t owned) {
    // A discount equal to the price counts as none. For a price of 100, a discount price of 80 and
    // 90 owned, the struck price is white and the 80 has the discount colour; with 70 owned the 80
    // is red.
    const bool discounted = discountPrice > 0 && discountPrice != price;
    label.setNumber(price);
    label.setTextColor(discounted || price <= owned ? TextColor::cl_white : TextColor::cl_red);
    // This takes away whatever children the label has, so it should carry none of its own.
    if (!discounted) return label.removeAllChildren();

    if (!label.getChildByName("img")) addDiscountParts(label);
    // Read after `setNumber`, since the strike and the place of the second price depend on the new
    // number's width.
    const Size size = label.getContentSize();
    Node& strike = label.find("img");
    strike.setContentSize({size.width + kStrikeOverhang, strike.getContentSize().height});
    strike.setPosition(size.center());
    Label& discount = label.find<Label>("lab_discountPrice");
    discount.setNumber(discountPrice);
    discount.setPosition({size.width + kDiscountGap, size.height / 2});
    discount.setTextColor(discountPrice <= owned ? TextColor::cl_more_discount : TextColor::cl_red);
}

void gameTitle_set(Node& node, std::string_view text, std::string_view picturePrefix,
                   std::string_view pictureName) {
    if (auto* label = dynamic_cast<Label*>(&node)) return label->setString(text);
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Other kinds of node stay as they are.
    if (!sprite || picturePrefix.empty()) return;
    sprite->setPicture(std::string(picturePrefix).append(pictureName));
    sprite->useNaturalSize();
}
