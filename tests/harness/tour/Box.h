#pragma once

#include <algorithm>

#include "engine/Geometry.h"
#include "engine/scene/Director.h"

/// Lengths, in points, within which two boxes count as touching rather than overlapping.
constexpr float kTolerance = 2;

/// A box on the screen, by its edges.
struct Box {
    float left, bottom, right, top;

    static Box of(const Rect& rect) {
        return {rect.origin.x, rect.origin.y, rect.origin.x + rect.size.width,
                rect.origin.y + rect.size.height};
    }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    float area() const { return isEmpty() ? 0 : width() * height(); }
    Vec2 middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool holds(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    /// How far it sticks out of `outer`, beyond `slack` above and below; 0 within the tolerance.
    float excessOver(const Box& outer, float slack = 0, float tolerance = kTolerance) const {
        const float excess = std::max(
            {outer.left - left, right - outer.right, outer.bottom - bottom - slack, top - outer.top - slack});
        return excess > tolerance ? excess : 0;
    }
};

inline Box screenBox() {
    return Box::of({{}, Director::getInstance().getVisibleSize()});
}
