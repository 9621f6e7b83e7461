/*
 * Turns the attributes of a layout element into setter calls on a node. `Node::configure` looks
 * the attribute's name up in a table, and the entry's function parses the value and hands it to
 * the node. A name that the table lacks goes on to the `Arranger`, whose answer becomes the
 * result.
 */
#include "base/Text.h"
#include "engine/layout/Arranger.h"
#include "engine/layout/Attribute.h"
#include "engine/scene/Node.h"

namespace {

// Two words are read as a point. Otherwise the word's index picks the anchor, so both lists must
// keep the same order: "top-left" is 5 in each.
Vec2 anchorOf(const Attribute& attribute) {
    if (attribute.words().size() == 2) return attribute.point();
    constexpr Vec2 kAnchors[] = {Anchor::Center,   Anchor::Left,       Anchor::Right,
                                 Anchor::Top,      Anchor::Bottom,     Anchor::TopLeft,
                                 Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight};
    return kAnchors[attribute.choice({"center", "left", "right", "top", "bottom", "top-left", "top-right",
                                      "bottom-left", "bottom-right"})];
}

void setTag(Node& node, const Attribute& attribute) {
    const std::optional<int64_t> tag = parseInt(attribute.text());
    // The dereference below relies on `reject` not returning.
    if (!tag) attribute.reject("a whole number");
    node.setTag(*tag);
}

void setFlip(Node& node, const Attribute& attribute) {
    const int axes = attribute.choice({"none", "x", "y", "xy"});
    // The index doubles as a bit mask: "y" is 2, which sets only the second bit, and "xy" is 3,
    // which sets both.
    node.setFlipped(axes & 1, axes & 2);
}

struct Setter {
    std::string_view name;
    void (*apply)(Node&, const Attribute&);
};

// Calls go through `Node&`, so a subclass's `setVisible` or `setEnabled` still runs. "grey" leaves
// `subtree` at its default and so covers the descendants too.
constexpr Setter kSetters[] = {
    {"name", [](Node& node, const Attribute& value) { node.setName(std::string(value.text())); }},
    {"tag", setTag},
    {"z", [](Node& node, const Attribute& value) { node.setLocalZOrder(value.integer()); }},
    {"anchor", [](Node& node, const Attribute& value) { node.setAnchorPoint(anchorOf(value)); }},
    {"rotation", [](Node& node, const Attribute& value) { node.setRotation(value.number()); }},
    {"flip", setFlip},
    {"color", [](Node& node, const Attribute& value) { node.setColor(value.color()); }},
    {"opacity", [](Node& node, const Attribute& value) { node.setOpacity(value.integer()); }},
    {"visible", [](Node& node, const Attribute& value) { node.setVisible(value.flag()); }},
    {"enabled", [](Node& node, const Attribute& value) { node.setEnabled(value.flag()); }},
    {"grey", [](Node& node, const Attribute& value) { node.setGrey(value.flag()); }},
    {"clip", [](Node& node, const Attribute& value) { node.setClippingEnabled(value.flag()); }},
    {"touch", [](Node& node, const Attribute& value) { node.setTouchEnabled(value.flag()); }},
    {"swallow", [](Node& node, const Attribute& value) { node.setSwallowTouches(value.flag()); }},
};

}  // namespace

bool Node::configure(const Attribute& attribute) {
    for (const Setter& setter : kSetters) {
        if (!attribute.is(setter.name)) continue;
        setter.apply(*this, attribute);
        return true;
    }
    return Arranger::configure(*this, attribute);
}
