/*
 * Value types for flat geometry and colour. A rectangle stores its origin and size and derives its
 * edges from them; a transform carries points and boxes from one coordinate system to another.
 * Methods return new values and leave their operands unchanged, so results can be chained freely.
 */
#pragma once

#include <cmath>
#include <cstdint>

/// In points; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that `{column * 80, 12}` needs no casts.
    constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Compares exactly, so points that should agree after rounding may still differ.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    // An offset from the lower left corner: 80 by 12 gives (40, 6).
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;  // the lower left corner
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    // Negative sizes count as empty too.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    // All four edges belong to the rectangle, so a point on the border of two neighbours is in
    // both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    // Strict, unlike `contains`: spans 0 to 10 and 10 to 20 touch but do not intersect.
    constexpr bool intersects(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    /// Empty when they do not meet.
    Rect intersection(const Rect& other) const;
    // The smallest box around both, with any gap between them.
    Rect united(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

namespace Anchor {
// Fractions of a size, from the lower left corner: `Top` on 80 by 12 is (40, 12).
inline constexpr Vec2 Center{0.5, 0.5}, Left{0, 0.5}, Right{1, 0.5}, Top{0.5, 1}, Bottom{0.5, 0};
inline constexpr Vec2 TopLeft{0, 1}, TopRight{1, 1}, BottomLeft{0, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults leave every point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // Order matters: doubling applied after a shift by 3 gives tx = 2 * 3 + 0 = 6, while the
        // shift applied after doubling gives 3.
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // Where no inverse exists, the result sends each point to (-1, -1).
    Affine inverse() const;
    constexpr bool operator==(const Affine&) const = default;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(uint32_t value) {
        // Each cast keeps the low 8 bits: 0xFF7F00 gives 255, then 0xFF7F cut to 127, then 0.
        // Alpha stays 255.
        return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                static_cast<uint8_t>(value)};
    }
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color White, Black, Red, Green, Blue, Yellow, Orange, Gray, Clear;
};

// Defined after the struct because `Color` is incomplete inside its own body; `inline` lets every
// including file share one definition.
inline constexpr Color Color::White{}, Color::Black{0, 0, 0}, Color::Red{255, 0, 0}, Color::Green{0, 255, 0},
    Color::Blue{0, 0, 255}, Color::Yellow{255, 255, 0}, Color::Orange{255, 127, 0},
    Color::Gray{166, 166, 166}, Color::Clear{0, 0, 0, 0};
