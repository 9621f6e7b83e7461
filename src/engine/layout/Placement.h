#pragma once

#include <array>
#include <optional>

#include "base/Ref.h"

class Attribute;

/// "40", "50%" or "100%-16".
struct Length {
    float fraction = 0;
    float points = 0;

    float of(float whole) const { return fraction * whole + points; }
};

/// Layout works on one axis at a time; these index the pairs below.
enum Axis { kHorizontal, kVertical };
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

/// A side that takes only whole steps of the length its layout gives: `base`, then as many `pitch`es as fit.
struct Steps {
    float pitch = 0;
    float base = 0;

    /// At least one step; a length too short for one is left as it is.
    float of(float length) const;
};

/// Where a node lies along one axis of its parent.
struct AxisRule {
    std::optional<Length> size;
    std::optional<Length> at;    // of the anchor
    std::optional<Length> low;   // from the left or bottom edge
    std::optional<Length> high;  // from the right or top edge
    bool grows = false;          // takes its parent's length, or what is left of its row or column
    /// The most that a growing side takes of its line: the length that code gave it. It takes less where the
    /// line has less room, and leaves what it does not take to the others that grow.
    std::optional<float> most;
    float scale = 1;  // the layout's own, which animation does not disturb
    /// A side that keeps to whole steps; where both edges are given, the node keeps its high one (the top
    /// or right) and leaves what it does not take at the other.
    std::optional<Steps> steps;

    bool places() const { return at || low || high; }
    bool sizes() const { return size || (low && high) || grows; }
    bool followsParent() const { return size ? size->fraction != 0 : sizes(); }
};

/// How a container lines its children up.
struct Flow {
    enum class Kind { None, Row, Column, Grid };

    Kind kind = Kind::None;
    int columns = 1;
    std::array<float, 2> gap{};
    std::array<float, 2> paddingLow{};
    std::array<float, 2> paddingHigh{};
    /// 0 is the left or bottom, 1 the right or top.
    std::array<std::optional<float>, 2> align;
    bool spreads = false;
    bool collapses = false;

    /// Whether the flow decides the children's places along `axis`.
    bool runsAlong(Axis axis) const { return kind != (axis == kHorizontal ? Kind::Column : Kind::Row); }
    float alignment(Axis axis) const;
    /// False when the attribute is none of a flow's.
    bool configure(const Attribute& attribute);
};

/// What a layout file says of a node's box and of its children's.
struct Placement : Object {
    std::array<AxisRule, 2> rules;
    Flow flow;
    /// An axis that nothing places is centred. Nodes made in code stay where they are.
    bool centers = false;

    /// False when the attribute says nothing of the node's own box.
    bool configure(const Attribute& attribute);
};
