#include "app/views/common/Placeholders.h"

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
