/*
 * Swaps the nodes of a loaded layout for text widgets and fills panels with markup. The replacing
 * functions first test whether the node already has the wanted type and otherwise build the
 * widget, copy what the old node holds and let it take that node's place, so callers must go on
 * with the returned reference. The filling functions rebuild a panel's content from nothing on
 * each call.
 */
#include "app/views/common/Placeholders.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"

RichText& replaceWithRichText(Label& label, std::string_view markup) {
    Ref<RichText> rich = dynamic_cast<RichText*>(&label);
    if (!rich) {
        rich = make<RichText>();
        rich->setFontSize(label.getFontSize());
        rich->setTextColor(label.getTextColor());
        rich->takePlaceOf(label);
    }
    rich->setString(markup);
    return *rich;
}

RichText& fillWithMarkup(Node& panel, std::string_view markup, float fontSize) {
    auto* scroll = dynamic_cast<ScrollView*>(&panel);
    Node& holder = scroll ? scroll->getInnerContainer() : panel;
    holder.removeAllChildren();
    const Size area = panel.getContentSize();
    auto& text = holder.addChild(make<RichText>(markup, Size{area.width, 0}, fontSize));
    text.setAnchorPoint({0, 1});
    const float height = std::max(area.height, text.getContentSize().height);
    if (scroll) {
        scroll->setInnerContainerSize({area.width, height});
        scroll->scrollToTop();
    }
    // The text hangs by its top edge, so y is the height of what holds it. A text of 300 in a
    // scroll view of 200 hangs at 300 in a container of 300; in a plain panel it hangs at 200 and
    // runs out below.
    text.setPosition({0, scroll ? height : area.height});
    return text;
}

RichText& fillWithMarkupFitted(Node& panel, std::string_view markup, float fontSize, float least,
                               float most) {
    const float height = fillWithMarkup(panel, markup, fontSize).getContentSize().height;
    // The first fill only measures. The second is needed because the text hangs from a top edge
    // that has just moved. When `most` is below `least`, `least` wins, which also keeps the bounds
    // of `std::clamp` in order.
    panel.setContentSize({panel.getContentSize().width, std::clamp(height, least, std::max(least, most))});
    return fillWithMarkup(panel, markup, fontSize);
}

EditBox& replaceWithEditBox(Node& field) {
    if (auto* existing = dynamic_cast<EditBox*>(&field)) return *existing;
    const auto box = make<EditBox>(field.getContentSize());
    box->setPicture("");
    if (const auto* label = dynamic_cast<const Label*>(&field)) {
        box->setFontSize(label->getFontSize());
        box->setPlaceHolder(label->getString());
    }
    box->takePlaceOf(field);
    return *box;
}
