/*
 * Combines rectangles by their edges, and maps boxes through affine transforms or inverts those.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace {

// Crossed edges become a size of 0: spans 0 to 10 and 20 to 30 meet as left 20 and right 10, which
// gives width 0, not -10.
Rect fromEdges(float left, float bottom, float right, float top) {
    return {{left, bottom}, {std::max(0.f, right - left), std::max(0.f, top - bottom)}};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    return fromEdges(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                     std::min(right(), other.right()), std::min(top(), other.top()));
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts with its origin, so uniting with a default one stretches the
    // box to (0, 0).
    return fromEdges(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                     std::max(right(), other.right()), std::max(top(), other.top()));
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // A quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 by 4; the absolute values keep the
    // size from going negative.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {center - size.center(), size};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, -1, -1};  // scaled to nothing: every point falls outside
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}
