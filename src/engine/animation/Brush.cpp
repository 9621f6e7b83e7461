#include "engine/animation/Brush.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/SoftPictures.h"

namespace {

constexpr int kFewestSegments = 10;
constexpr int kMostSegments = 48;

/// Enough for a circle of that radius to look round.
int segmentsFor(Vec2 radii) {
    return static_cast<int>(
        std::clamp(std::max(radii.x, radii.y) / 2, float(kFewestSegments), float(kMostSegments)));
}

/// The headings at the ends of a circle's segments, from the top: effects draw thousands of them a frame.
std::span<const Vec2> unitCircle(int segments) {
    using Circle = std::array<Vec2, kMostSegments + 1>;
    static const auto circles = [] {
        std::array<Circle, kMostSegments + 1> made{};
        for (int count = kFewestSegments; count <= kMostSegments; ++count) {
            for (int i = 0; i <= count; ++i)
                made[count][i] = Brush::heading(static_cast<float>(i) / static_cast<float>(count));
        }
        return made;
    }();
    return std::span(circles[segments]).first(size_t(segments) + 1);
}

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Vec2 Brush::heading(float turns) {
    const float radians = 2 * std::numbers::pi_v<float> * turns;
    return {std::sin(radians), std::cos(radians)};
}

Color Brush::faded(Color color, float share) {
    return color.withAlpha(static_cast<uint8_t>(color.a * std::clamp(share, 0.f, 1.f)));
}

Color Brush::hot(Color color) {
    return mix(color, Color::White.withAlpha(color.a), 0.75f);
}

void Brush::halo(Vec2 center, Vec2 radii, Color color) {
    if (color.a == 0) return;
    picture(soft::spot(), center, {radii.x, 0}, {0, radii.y}, color);
}

void Brush::ring(Vec2 radii, float width, Color color) {
    if (color.a == 0 || !(width > 0)) return;
    if (rings_ == Rings::AsPictures && radii.x == radii.y && radii.x >= 0) {
        // Round, it is one picture of a soft line, chosen by the share of its width in its reach: the line
        // lies where asked, and its width is within half a step of the share.
        const int steps = static_cast<int>(std::lround(width / (radii.x + width) * soft::kRingSteps));
        const float share = static_cast<float>(std::clamp(steps, 1, soft::kRingSteps)) / soft::kRingSteps;
        const float reach = share < 1 ? radii.x / (1 - share) : width;
        picture(soft::ring(steps), {}, {reach, 0}, {0, reach}, color);
        return;
    }
    const std::span<const Vec2> circle = unitCircle(segmentsFor(radii * 1.5f));
    Sample from{times(circle[0], radii), circle[0] * width, color};
    for (const Vec2 heading : circle.subspan(1)) {
        const Sample to{times(heading, radii), heading * width, color};
        segment(from, to);
        from = to;
    }
}

void Brush::ray(float turns, float spread, float length, Color color) {
    const Vec2 direction = heading(turns);
    const Vec2 side = heading(turns + 0.25f) * heading(spread).x;
    stroke(std::clamp(static_cast<int>(length / 10), 4, 16), [&](float t) {
        return Sample{direction * (length * t), side * (length * t), faded(color, (1 - t) * (1 - t * t))};
    });
}

void Brush::spark(Vec2 center, float radius, Color color) {
    if (color.a == 0) return;
    // A diamond half as wide in the colour, under two thin ones of its white-hot core, each a quad no larger
    // than the box about it.
    const Color core = hot(color);
    for (const Vec2 arms : {Vec2{0.5, 0.5}, Vec2{1, 0.16}, Vec2{0.16, 1}}) {
        picture(soft::diamond(), center, {arms.x * radius, 0}, {0, arms.y * radius},
                arms.x == arms.y ? color : core);
    }
}

void Brush::picture(Artwork& picture, Vec2 center, Vec2 across, Vec2 up, Color color,
                    Canvas::ShadedShapes::Part part) {
    shapes_.addPicture(picture, center, across, up, color, part);
}

void Brush::petal(Vec2 center, Vec2 axis, float breadth, Color color) {
    const Vec2 side = Vec2{axis.y, -axis.x} * breadth;
    const Color light = hot(color);
    shade({{center - axis, light},
           {center - axis * 0.3f + side * 0.8f, color},
           {center + axis * 0.45f + side, color},
           {center + axis, color},
           {center + axis * 0.45f - side, color},
           {center - axis * 0.3f - side * 0.8f, color}});
}

void Brush::segment(const Sample& from, const Sample& to) {
    for (const float side : {1.f, -1.f}) {
        shade({{from.at, from.color},
               {to.at, to.color},
               {to.at + to.reach * side, to.color.withAlpha(0)},
               {from.at + from.reach * side, from.color.withAlpha(0)}});
    }
}

void Brush::shade(std::initializer_list<Canvas::ShadedPoint> corners) {
    shapes_.add(corners);
}
