#pragma once

#include "engine/layout/Placement.h"
#include "engine/scene/Node.h"

/// Keeps nodes where their `Placement` says, as they and their parents change size.
class Arranger {
public:
    /// Takes an attribute about size, position or flow; false for any other.
    static bool configure(Node& node, const Attribute& attribute);
    /// Makes the attributes taken so far hold over whatever the node's class did meanwhile, and centres what
    /// they do not place. With `fills`, the node covers its parent along an axis of which they say nothing.
    static void adoptFromLayout(Node& node, bool fills);
    /// Gives the child the next turn in its parent's flow, unless it has one or is placed otherwise.
    static void enlist(Node& child);
    /// Enlists all the children, and lines them up.
    static void enlistChildren(Node& container);

    /// Has the node's constraints hold again where code set its position, size or scale.
    static void giveBack(Node& node);
    static void place(Node& node);
    static void placeChildren(Node& node);
    static void sizeChanged(Node& node);
    /// Code gave the node this size: a side that grows in a line takes no more than it from now on.
    static void sizedByCode(Node& node, Size size);
    static void visibilityChanged(Node& node);
    /// Has the side along `axis` take whole steps of what the layout gives it from now on, or, with none,
    /// all of it again; applies it at once.
    static void keepToSteps(Node& node, Axis axis, std::optional<Steps> steps);
    /// `natural`, but for the sides that the layout gives.
    static Size keepingGivenSides(const Node& node, Size natural);

private:
    class FlowPass;
    using Pair = std::array<float, 2>;
    /// The part of a parent in which a child is placed.
    struct Area {
        Pair origin;
        Pair size;
    };

    static Placement& edit(Node& node);
    static const AxisRule& ruleOf(const Node& node, Axis axis);
    static const Flow* flowOf(const Node& node);
    static Area areaOf(const Node& parent);
    /// The length of the node's box in its parent.
    static float extentOf(const Node& node, Axis axis);

    /// `spare` is the length of a side that grows.
    static void applySize(Node& node, const Area& area, Pair spare);
    /// Gives a growing side that code sized its share of the line, up to that size.
    static void applyShare(Node& node, Pair share);
    static void applyPosition(Node& node, const Area& area);
    static void applyPosition(Node& node, const Area& area, Axis axis);
    static void setLowEdge(Node& node, Axis axis, float edge);
};
