/*
 * Offers layouts to the rest of the program. Named ones come from the shared `LayoutLibrary`,
 * while text is parsed and built anew on each call. `applyStyle` feeds a theme style to a node
 * through `configure`, the way the attributes of a layout tag reach it.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/Attribute.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/theme/Theme.h"

Ref<Node> loadLayout(std::string_view name) {
    return LayoutLibrary::getInstance().load(name);
}

bool hasLayout(std::string_view name) {
    return LayoutLibrary::getInstance().has(name);
}

Ref<Node> parseLayout(std::string_view xml, std::string_view file) {
    return LayoutBuilder(file).build(Tag::parse(xml, file));
}

void applyStyle(Node& node, std::string_view element, std::string_view style) {
    const Json attributes = Theme::getInstance().style(element, style);
    // `LayoutBuilder` asks for the default style of every element it makes, so a theme may lack
    // that one, but not a style named explicitly.
    if (attributes.absent() && style != "default") {
        throw Error(fmt::format("the theme has no style '{}' for <{}>", style, element));
    }
    for (const auto& [name, value] : attributes.members()) {
        const std::string text = value.isBool() ? value.dump() : value.asText();
        if (!node.configure({name, text})) {
            throw Error(
                fmt::format("the style '{}' gives <{}> the unknown attribute '{}'", style, element, name));
        }
    }
    node.repaint();
}

Node& Node::addLayout(std::string_view name, int z) {
    return addChild(loadLayout(name), z);
}
