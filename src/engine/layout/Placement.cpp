/*
 * Reads the attributes that size and place an element, and those that tell a container how to line
 * up its children. `Placement::configure` finds the attribute in a table of setters and applies it
 * to the rule of one axis or of both, while `Flow::configure` handles the kind of flow and its
 * options. Both return false for a name they do not know and throw for a bad value. Apart from
 * this, `Steps::of` rounds a length down to whole steps.
 */
#include "engine/layout/Placement.h"

#include <cmath>

#include "engine/layout/Attribute.h"

namespace {

// Splits a length into a fraction and points: "40" gives 0 and 40, "50%" gives 0.5 and 0, and
// "100%-16" gives 1 and -16.
Length lengthOf(const Attribute& attribute) {
    const std::string_view text = attribute.text();
    const size_t percent = text.find('%');
    if (percent == std::string_view::npos) return {0, attribute.number()};

    const auto number = [&](std::string_view part) { return Attribute(attribute.name(), part).number(); };
    Length length{number(text.substr(0, percent)) / 100};
    const std::string_view rest = text.substr(percent + 1);
    if (rest.starts_with('+') || rest.starts_with('-')) {
        length.points = number(rest.substr(1)) * (rest[0] == '-' ? -1.f : 1.f);
    } else if (!rest.empty()) {
        attribute.reject("a length such as 40, 50% or 100%-16");
    }
    return length;
}

}  // namespace

float Steps::of(float length) const {
    if (pitch <= 0) return length;
    // A hair more than the length, so that a length of exactly n steps reads as n.
    const float steps = std::floor((length - base) / pitch + 1e-4f);
    return steps >= 1 ? base + steps * pitch : length;
}

namespace {

void setSize(AxisRule& rule, const Attribute& attribute) {
    rule.size.reset();
    rule.grows = attribute.text() == "*";
    if (rule.grows) return;
    const Length length = lengthOf(attribute);
    // Negative points are fine next to a fraction, as in "100%-16", but not alone.
    if (length.fraction == 0 && length.points < 0) attribute.reject("a size");
    // A length of 0 leaves the size empty, so it can clear one that a style has set.
    if (length.fraction != 0 || length.points != 0) rule.size = length;
}

// What comes later wins, so that an element can override its style or the root that it includes.
void setAt(AxisRule& rule, const Attribute& attribute) {
    rule.at = lengthOf(attribute);
    rule.low = rule.high = std::nullopt;
}

// The template argument picks the edge, so both edges share this code and still fit the table's
// plain function pointers.
template <std::optional<Length> AxisRule::*edge>
void setEdge(AxisRule& rule, const Attribute& attribute) {
    rule.*edge = lengthOf(attribute);
    rule.at.reset();
    // Two edges already fix the length, so an earlier size or "*" gives way. With one edge the
    // size still counts.
    if (!rule.low || !rule.high) return;
    rule.size.reset();
    rule.grows = false;
}

struct RuleSetter {
    std::string_view horizontal, vertical, both;
    void (*apply)(AxisRule&, const Attribute&);
};

constexpr RuleSetter kRuleSetters[] = {
    {"width", "height", "size", setSize},
    {"x", "y", "at", setAt},
    {"left", "bottom", {}, setEdge<&AxisRule::low>},
    {"right", "top", {}, setEdge<&AxisRule::high>},
};

void setPadding(Flow& flow, const Attribute& attribute) {
    if (attribute.words().size() == 4) {
        const std::vector<float> sides = attribute.numbers();
        // Four values run left, top, right, bottom: "1 2 3 4" gives (1, 4) at the low sides and
        // (3, 2) at the high ones.
        flow.paddingLow = {sides[0], sides[3]};
        flow.paddingHigh = {sides[2], sides[1]};
    } else {
        const Vec2 sides = attribute.pair();
        flow.paddingLow = flow.paddingHigh = {sides.x, sides.y};
    }
}

void setAlignment(Flow& flow, const Attribute& attribute) {
    // The enumerators must stand in the order of the words given to `choice` below. Left and Right
    // come first, since `side <= Right` picks the axis.
    enum { Left, Right, Bottom, Top, Center, Spread };
    flow.align = {};
    flow.spreads = false;
    for (const std::string_view word : attribute.words()) {
        const int side =
            Attribute("align", word).choice({"left", "right", "bottom", "top", "center", "spread"});
        if (side == Spread) {
            flow.spreads = true;
        } else if (side == Center) {
            // Fills only an axis that has no value yet, so "left center" and "center left" both
            // give left and the vertical middle.
            for (std::optional<float>& align : flow.align) align = align.value_or(0.5f);
        } else {
            flow.align[side <= Right ? kHorizontal : kVertical] = side == Right || side == Top ? 1.f : 0.f;
        }
    }
}

}  // namespace

float Flow::alignment(Axis axis) const {
    // Without an explicit alignment a line starts at the left or at the top, which is the high end
    // of the vertical axis. Across the line the children are centred.
    const float start = axis == kHorizontal ? 0 : 1;
    return align[axis].value_or(runsAlong(axis) ? start : 0.5f);
}

bool Flow::configure(const Attribute& attribute) {
    if (attribute.is("row") || attribute.is("column")) {
        kind = attribute.is("row") ? Kind::Row : Kind::Column;
        // The value of a row or column is its gap, while that of a grid is its number of columns.
        gap.fill(attribute.number());
    } else if (attribute.is("grid")) {
        kind = Kind::Grid;
        columns = attribute.integer();
        // `FlowPass` divides by the number of columns, so it must be at least 1.
        if (columns < 1) attribute.reject("a number of columns");
    } else if (attribute.is("gap")) {
        gap = {attribute.pair().x, attribute.pair().y};
    } else if (attribute.is("padding")) {
        setPadding(*this, attribute);
    } else if (attribute.is("align")) {
        setAlignment(*this, attribute);
    } else if (attribute.is("collapse")) {
        collapses = attribute.flag();
    } else {
        return false;
    }
    return true;
}

bool Placement::configure(const Attribute& attribute) {
    for (const RuleSetter& setter : kRuleSetters) {
        if (attribute.is(setter.horizontal) || attribute.is(setter.vertical)) {
            setter.apply(rules[attribute.is(setter.horizontal) ? kHorizontal : kVertical], attribute);
            return true;
        }
        if (setter.both.empty() || !attribute.is(setter.both)) continue;
        const std::vector<std::string_view> words = attribute.words();
        if (words.size() != 2) attribute.reject("two lengths");
        // The first word goes to the horizontal rule and the second to the vertical one: a size of
        // "* 40" grows in width and is 40 high.
        for (const Axis axis : kAxes) setter.apply(rules[axis], {attribute.name(), words[axis]});
        return true;
    }
    return false;
}
