/*
 * Reads a text's style from attributes, one at a time, each changing only the fields it names. The
 * standard style is built in the same way from the theme's default text entry.
 */
#include "engine/text/TextStyle.h"

#include "base/Runtime.h"
#include "engine/layout/Attribute.h"
#include "engine/theme/Theme.h"

namespace {

struct StandardStyle : Object {
    StandardStyle() {
        for (const auto& [name, value] : Theme::getInstance().style("text", "default").members()) {
            style.configure(Attribute(name, value.asText()));
        }
    }
    TextStyle style;
};

}  // namespace

const TextStyle& TextStyle::standard() {
    return appInstance<StandardStyle>().style;
}

FontFace TextStyle::faceNamed(std::string_view name) {
    return name == "title" ? FontFace::Title : FontFace::Plain;
}

// False means that the attribute is not one of a text style, and then nothing has changed.
bool TextStyle::configure(const Attribute& attribute) {
    if (attribute.is("font")) {
        face = faceNamed(attribute.text());
    } else if (attribute.is("font-size")) {
        size = attribute.number();
    } else if (attribute.is("color") || attribute.is("text-color")) {
        color = attribute.color();
    } else if (attribute.is("outline")) {
        const bool none = attribute.text() == "none";
        if (!none) outlineColor = attribute.color();
        // Naming a colour gives an outline of at least 1, so a width of 3 set earlier stays 3.
        // With "none" the width drops to 0 and the colour is kept.
        outlineWidth = none ? 0 : std::max(outlineWidth, 1.f);
    } else if (attribute.is("outline-width")) {
        outlineWidth = attribute.number();
    } else if (attribute.is("align") || attribute.is("text-align")) {
        // The position in this list becomes the enum value, so the two must keep the same order;
        // the same goes for the vertical one.
        align = static_cast<Align>(attribute.choice({"left", "center", "right"}));
    } else if (attribute.is("valign")) {
        verticalAlign = static_cast<VerticalAlign>(attribute.choice({"top", "center", "bottom"}));
    } else if (attribute.is("line-height")) {
        lineHeight = attribute.number();
    } else if (attribute.is("line-spacing")) {
        lineSpacing = attribute.number();
    } else if (attribute.is("letter-spacing")) {
        letterSpacing = attribute.number();
    } else {
        return false;
    }
    return true;
}
