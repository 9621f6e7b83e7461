/*
 * Paints soft light into bitmaps pixel by pixel, either from a formula for alpha or from the
 * triangles of shaded shapes. Formula pictures are white with varying alpha; they are made on
 * first use, kept for the thread that asked and returned by reference. A picture of shapes is made
 * anew at each call and handed to the caller. Either way the bitmap comes from the picture's own
 * `paint`, which reads only what the object holds.
 */
#include "engine/render/SoftPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soft {
namespace {

/// A picture whose alpha is a function of where a pixel lies, from -1 to 1 across and up.
template <class Alpha>
class Lit : public Artwork {
public:
    explicit Lit(Alpha alpha) : alpha_(alpha) {}
    // Ended here and not in the base's destructor: by then `alpha_` is destroyed and this class's
    // `paint` can no longer be called.
    ~Lit() override { endPaintingAhead(); }

private:
    Bitmap paint(int width, int height) const override {
        Bitmap bitmap(width, height, Color::White.withAlpha(0));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Samples at the pixel's middle, so that the picture is symmetric: at a width of 4
                // the columns lie at -0.75, -0.25, 0.25 and 0.75.
                const float across = (2 * (static_cast<float>(x) + 0.5f)) / static_cast<float>(width) - 1;
                const float up = 1 - (2 * (static_cast<float>(y) + 0.5f)) / static_cast<float>(height);
                const float share = std::clamp(alpha_(across, up), 0.f, 1.f);
                bitmap.at(x, y).a = static_cast<uint8_t>(std::lround(255 * share));
            }
        }
        return bitmap;
    }

    Alpha alpha_;
};

template <class Alpha>
Artwork& kept(Alpha alpha) {
    // One picture for each type `Alpha`; a later call's `alpha` is ignored. That suits a lambda
    // without captures, whose type is its own, but not one whose captured value varies.
    thread_local const Ref<Lit<Alpha>> picture = make<Lit<Alpha>>(alpha);
    return *picture;
}

/// Positions are fixed-point, so that triangles that share an edge cover each pixel exactly once.
constexpr float kSubpixels = 256;

struct Corner {
    int64_t x, y;
    Color color;
};

int64_t area(const Corner& a, const Corner& b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// A pixel exactly on an edge belongs to the triangle only when that is a top or left edge.
int64_t leastWeight(const Corner& from, const Corner& to) {
    // With the corners ordered as in `fillTriangle` and y down, a left edge runs up and a top edge
    // runs right. Weights are whole numbers, so at least 1 leaves out just the points on the edge.
    return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
}

void fillTriangle(Bitmap& target, Corner a, Corner b, Corner c) {
    if (area(a, b, c.x, c.y) < 0) std::swap(b, c);
    const auto whole = static_cast<float>(area(a, b, c.x, c.y));
    // Corners on one line cover nothing, and would divide by 0 below.
    if (whole == 0) return;
    const auto pixel = [](int64_t at) { return static_cast<int>(at / int64_t(kSubpixels)); };
    const int left = std::max(0, pixel(std::min({a.x, b.x, c.x})));
    const int top = std::max(0, pixel(std::min({a.y, b.y, c.y})));
    const int right = std::min(target.width - 1, pixel(std::max({a.x, b.x, c.x})));
    const int bottom = std::min(target.height - 1, pixel(std::max({a.y, b.y, c.y})));
    const int64_t leastA = leastWeight(b, c), leastB = leastWeight(c, a), leastC = leastWeight(a, b);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int64_t cx = int64_t(x) * int64_t(kSubpixels) + int64_t(kSubpixels) / 2;
            const int64_t cy = int64_t(y) * int64_t(kSubpixels) + int64_t(kSubpixels) / 2;
            // Each weight belongs to the corner opposite its edge. The three add up to `whole`, so
            // the shares below add up to about 1.
            const int64_t wa = area(b, c, cx, cy), wb = area(c, a, cx, cy), wc = area(a, b, cx, cy);
            if (wa < leastA || wb < leastB || wc < leastC) continue;
            const float fa = wa / whole, fb = wb / whole, fc = wc / whole;
            const auto channel = [&](uint8_t Color::*part) {
                return static_cast<uint8_t>(std::clamp(
                    std::lround(fa * a.color.*part + fb * b.color.*part + fc * c.color.*part), 0l, 255l));
            };
            target.blend(x, y,
                         {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)});
        }
    }
}

class Painted : public Artwork {
public:
    Painted(const Canvas::ShadedShapes& shapes, Vec2 reach) : shapes_(shapes), reach_(reach) {}
    ~Painted() override { endPaintingAhead(); }

private:
    Bitmap paint(int width, int height) const override {
        Bitmap bitmap(width, height, Color::Clear);
        const float perPointX = static_cast<float>(width) / (2 * reach_.x);
        const float perPointY = static_cast<float>(height) / (2 * reach_.y);
        // With a reach of 50 and 100 pixels across, x = 0 lands at 50 * 256 = 12800. The y axis
        // turns over, as bitmap rows count down.
        const auto corner = [&](const Canvas::ShadedPoint& point) {
            return Corner{std::llround((point.at.x + reach_.x) * perPointX * kSubpixels),
                          std::llround((reach_.y - point.at.y) * perPointY * kSubpixels), point.color};
        };
        shapes_.forEachPolygon([&](std::span<const Canvas::ShadedPoint> polygon) {
            // A fan about the first corner, which fills a convex polygon: 5 corners give 3
            // triangles, fewer than 3 give none.
            for (size_t i = 1; i + 1 < polygon.size(); ++i) {
                fillTriangle(bitmap, corner(polygon[0]), corner(polygon[i]), corner(polygon[i + 1]));
            }
        });
        return bitmap;
    }

    Canvas::ShadedShapes shapes_;
    Vec2 reach_;
};

}  // namespace

Artwork& spot() {
    // The bell that a halo follows, in straight pieces from its middle out.
    return kept([](float across, float up) {
        struct Stop {
            float radius, strength;
        };
        constexpr Stop kStops[] = {{0, 1}, {0.22f, 0.8f}, {0.48f, 0.36f}, {0.72f, 0.1f}, {1, 0}};
        const float radius = std::hypot(across, up);
        for (size_t stop = 1; stop < std::size(kStops); ++stop) {
            const Stop inner = kStops[stop - 1], outer = kStops[stop];
            if (radius <= outer.radius) {
                // At radius 0.35, halfway from 0.22 to 0.48, `t` is 0.5 and the strength 0.58.
                // Past radius 1, in the picture's corners, no stop matches.
                const float t = (radius - inner.radius) / (outer.radius - inner.radius);
                return inner.strength + (outer.strength - inner.strength) * t;
            }
        }
        return 0.f;
    });
}

Artwork& diamond() {
    return kept([](float across, float up) { return 1 - std::abs(across) - std::abs(up); });
}

Artwork& ring(int steps) {
    // At least one step, since `share` divides below; at most `kRingSteps`, the last slot of the
    // array.
    steps = std::clamp(steps, 1, kRingSteps);
    const auto line = [share = static_cast<float>(steps) / kRingSteps](float across, float up) {
        return 1 - std::abs(std::hypot(across, up) - (1 - share)) / share;
    };
    // Used in place of the function `kept`, as the closures for all steps have one type and would
    // share one picture. Slot 0 stays empty.
    thread_local std::array<Ref<Lit<decltype(line)>>, kRingSteps + 1> kept;
    Ref<Lit<decltype(line)>>& picture = kept[size_t(steps)];
    if (!picture) picture = make<Lit<decltype(line)>>(line);
    return *picture;
}

Artwork& trail(Towards towards) {
    const auto light = [towards](float across, float up) {
        switch (towards) {
            case Towards::Right: return (1 + across) / 2 * (1 - std::abs(up));
            case Towards::Left: return (1 - across) / 2 * (1 - std::abs(up));
            case Towards::Up: return (1 + up) / 2 * (1 - std::abs(across));
            case Towards::Down: return (1 - up) / 2 * (1 - std::abs(across));
        }
        return 0.f;
    };
    thread_local std::array<Ref<Lit<decltype(light)>>, 4> kept;
    Ref<Lit<decltype(light)>>& picture = kept[size_t(towards)];
    if (!picture) picture = make<Lit<decltype(light)>>(light);
    return *picture;
}

Ref<Artwork> painted(const Canvas::ShadedShapes& shapes, Vec2 reach) {
    return make<Painted>(shapes, reach);
}

}  // namespace soft
