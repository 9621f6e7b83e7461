#pragma once

#include <span>

#include "engine/render/Picture.h"

/// Collects a frame's triangles in batches. The scene sets the state for each node, which then draws in its
/// own space.
class Canvas {
public:
    struct State {
        Affine transform;  // from the node's space to world points
        Color tint;        // multiplies every colour; its alpha is the cascaded opacity
        bool grey = false;
    };
    void setState(const State& state);
    /// Limits drawing to `world`, within the present limit, until the matching `popClip`.
    void pushClip(const Rect& world);
    void popClip();
    /// What can still be seen, in world points. Whatever lies outside need not be drawn.
    const Rect& clip() const;

    /// Stretches the picture over `box`, keeping its slice margins.
    void picture(const Picture& picture, const Rect& box, Color color = {});
    /// Shows only `part`, given in fractions of the box, of what `picture` would draw: a bar.
    void picturePart(const Picture& picture, const Rect& box, const Rect& part, Color color = {});
    /// Shows the sector between two fractions of a turn, clockwise from the top: a cool-down.
    void pictureSector(const Picture& picture, const Rect& box, float from, float to, Color color = {});
    void fill(const Rect& box, Color color);
    void gradient(const Rect& box, Color top, Color bottom);
    void line(Vec2 from, Vec2 to, float width, Color color);
    /// A convex polygon.
    void polygon(std::span<const Vec2> corners, Color color);
};
