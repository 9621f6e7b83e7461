#include "engine/animation/EffectKinds.h"

#include <algorithm>
#include <vector>

#include "engine/render/SoftPictures.h"

// The numbers in this file are the drawing itself: shares of the effect's size and of its clip.

namespace {

float fraction(float value) {
    return value - std::floor(value);
}

/// From 0 up to 1 and back, once in a cycle.
float swell(float cycles) {
    return (1 - Brush::heading(cycles).y) / 2;
}

/// From 0 at `from` to 1 at `to`.
float ramp(float value, float from, float to) {
    return std::clamp((value - from) / (to - from), 0.f, 1.f);
}

float slowingDown(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

/// A fixed scatter from 0 to 1 for each particle and each of its traits, so that a frame needs no state.
float scatter(int particle, int trait) {
    uint32_t bits =
        static_cast<uint32_t>(particle + 1) * 0x9E3779B1u ^ static_cast<uint32_t>(trait) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>(bits >> 16) / 65536;
}

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

float radiusOf(const EffectFrame& frame) {
    return std::min(frame.half.x, frame.half.y);
}

Color tinted(const EffectFrame& frame, float strength) {
    return Brush::faded(frame.tint, strength);
}

Color hot(const EffectFrame& frame, float strength) {
    return Brush::hot(tinted(frame, strength));
}

void glow(Brush& brush, const EffectFrame& frame) {
    const float breath = swell(frame.phase);
    brush.halo({}, frame.half * (0.88f + 0.12f * breath), tinted(frame, 0.55f + 0.35f * breath));
    brush.halo({}, frame.half * 0.4f, hot(frame, 0.3f + 0.3f * breath));
}

void sparkle(Brush& brush, const EffectFrame& frame) {
    constexpr int kSparks = 7;
    for (int i = 0; i < kSparks; ++i) {
        const float life = swell(frame.phase + static_cast<float>(3 * i) / kSparks);
        const Vec2 direction = Brush::heading((static_cast<float>(i) + scatter(i, 0)) / kSparks);
        const Vec2 at = times(direction, frame.half) * (0.4f + 0.5f * scatter(i, 1));
        brush.spark(at, std::min(16.f, radiusOf(frame) * 0.3f) * life, tinted(frame, life));
    }
}

void rays(Brush& brush, const EffectFrame& frame) {
    constexpr int kRays = 20;
    const float radius = radiusOf(frame);
    for (int i = 0; i < kRays; ++i) {
        // Long and short rays take turns, so a loop moves on by two.
        const float turns = (static_cast<float>(i) + 2 * frame.phase) / kRays;
        const bool isLong = i % 2 == 0;
        brush.ray(turns, isLong ? 0.026f : 0.016f, radius * (isLong ? 1 : 0.75f), tinted(frame, 0.9f));
    }
    brush.halo({}, Vec2{radius, radius} * 0.7f, tinted(frame, 0.6f));
    brush.halo({}, Vec2{radius, radius} * 0.32f, hot(frame, 0.7f));
}

void burst(Brush& brush, const EffectFrame& frame) {
    constexpr int kSparks = 14;
    const float out = slowingDown(frame.phase);
    const float strength = ramp(frame.phase, 0, 0.08f) * (1 - ramp(frame.phase, 0.3f, 1));
    const float radius = radiusOf(frame);
    brush.halo({}, frame.half * (0.4f + 0.6f * out), tinted(frame, strength * 0.9f));
    brush.ring(frame.half * (0.85f * out), radius * 0.1f * out, tinted(frame, strength * (1 - frame.phase)));
    for (int i = 0; i < kSparks; ++i) {
        const float turns = (static_cast<float>(i) + 0.6f * scatter(i, 0)) / kSparks;
        const float reach = out * (0.55f + 0.45f * scatter(i, 1));
        brush.ray(turns, 0.014f, radius * reach * 1.1f, hot(frame, strength));
        brush.spark(times(Brush::heading(turns + 0.03f), frame.half) * reach,
                    std::min(18.f, radius * 0.18f) * (0.6f + 0.4f * scatter(i, 2)), tinted(frame, strength));
    }
    brush.halo({}, frame.half * (0.55f * (1 - frame.phase)), hot(frame, strength));
}

void ring(Brush& brush, const EffectFrame& frame) {
    for (const float lead : {0.f, 0.5f}) {
        const float life = fraction(frame.phase + lead);
        const float strength = ramp(life, 0, 0.15f) * (1 - ramp(life, 0.4f, 1));
        const Vec2 radii = frame.half * (0.3f + 0.7f * life);
        brush.ring(radii, 3 + radiusOf(frame) * 0.1f, tinted(frame, strength * 0.8f));
        brush.ring(radii, 2, hot(frame, strength));
    }
}

/// A point of an outline and the way out from it.
struct Edge {
    Vec2 at;
    Vec2 outward;
};

Edge onOval(Vec2 half, float along) {
    const Vec2 direction = Brush::heading(along);
    return {times(direction, half), direction};
}

constexpr float kCornerRadius = 6;

/// The signs of the corners, clockwise from the upper right.
constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

Edge onCorner(Vec2 half, int corner, float turned) {
    const float radius = std::min({kCornerRadius, half.x, half.y});
    const Vec2 outward = Brush::heading((static_cast<float>(corner) + turned) / 4);
    return {times(kCorners[corner % 4], half - Vec2{radius, radius}) + outward * radius, outward};
}

/// At an even pace round a box with rounded corners.
Edge onBox(Vec2 half, float along) {
    const float radius = std::min({kCornerRadius, half.x, half.y});
    const float arc = radius * 1.57f;
    const float sides[] = {2 * (half.y - radius), 2 * (half.x - radius)};
    float distance = fraction(along) * 2 * (sides[0] + sides[1] + 2 * arc);
    for (int corner = 0; corner < 4; ++corner) {
        if (distance < arc) return onCorner(half, corner, distance / arc);
        distance -= arc;
        if (distance < sides[corner % 2]) {
            const Edge start = onCorner(half, corner, 1);
            return {start.at + Vec2{start.outward.y, -start.outward.x} * distance, start.outward};
        }
        distance -= sides[corner % 2];
    }
    return onCorner(half, 0, 0);
}

void outlineBox(Brush& brush, Vec2 half, float width, Color color) {
    constexpr int kPerCorner = 3;  // samples
    brush.stroke(4 * kPerCorner, [&](float t) {
        const int sample = static_cast<int>(std::lround(t * 4 * kPerCorner));
        const Edge edge =
            onCorner(half, sample / kPerCorner, static_cast<float>(sample % kPerCorner) / (kPerCorner - 1));
        return Brush::Sample{edge.at, edge.outward * width, color};
    });
}

/// How much of the outline a light's tail spans.
constexpr float kTail = 0.3f;

/// The tail behind a light at `head` on an outline.
void tailAlong(Brush& brush, const EffectFrame& frame, Edge (*outline)(Vec2, float), float head) {
    // A tail spans under a third of the outline: twelve straight pieces still look smooth on it.
    constexpr int kTailPieces = 12;
    const auto tail = [&](float width, Color color) {
        brush.stroke(kTailPieces, [&](float t) {
            const Edge edge = outline(frame.half, head - kTail * (1 - t));
            return Brush::Sample{edge.at, edge.outward * width, Brush::faded(color, t)};
        });
    };
    tail(6, frame.tint);
    tail(2, hot(frame, 1));
}

/// Two lights that chase each other round an outline, each with a tail.
void comets(Brush& brush, const EffectFrame& frame, Edge (*outline)(Vec2, float)) {
    for (const float lead : {0.f, 0.5f}) {
        const float head = frame.phase + lead;
        tailAlong(brush, frame, outline, head);
        brush.spark(outline(frame.half, head).at, 13, frame.tint);
    }
}

/// What an effect draws of itself that holds while it plays, painted once for each size and tint in sight: a
/// few are at once, and the oldest makes room.
Artwork& paintedOnce(void (*draw)(Brush&, const EffectFrame&), const EffectFrame& frame, Vec2 reach) {
    struct Painted {
        void (*draw)(Brush&, const EffectFrame&);
        Vec2 half;
        Color tint;
        Ref<Artwork> picture;
    };
    constexpr size_t kKept = 16;
    thread_local std::vector<Painted> kept;
    const auto found = std::ranges::find_if(kept, [&](const Painted& each) {
        return each.draw == draw && each.half == frame.half && each.tint == frame.tint;
    });
    if (found != kept.end()) return *found->picture;
    if (kept.size() == kKept) kept.erase(kept.begin());
    Canvas::ShadedShapes shapes;
    // Shapes only: a picture drawn among them would not be painted.
    Brush start(shapes, Brush::Rings::AsShapes);
    draw(start, {frame.half, frame.tint, 0});
    return *kept.emplace_back(Painted{draw, frame.half, frame.tint, soft::painted(shapes, reach)}).picture;
}

constexpr float kBorderWidth = 4;

void borderOutline(Brush& brush, const EffectFrame& frame) {
    outlineBox(brush, frame.half, kBorderWidth, tinted(frame, 0.4f));
}

/// A light's tail along the outline of a box with rounded corners, as `comets` draws it, in a quad for each
/// straight piece of the outline that it covers and one for each corner: the light grows along a side as a
/// picture does, and is even over a corner, a few points long.
void tailRoundBox(Brush& brush, Vec2 half, float head, float tail, float width, Color color) {
    const float radius = std::min({kCornerRadius, half.x, half.y});
    const float arc = radius * 1.57f;
    const float sides[] = {2 * (half.y - radius), 2 * (half.x - radius)};
    const float length = 2 * (sides[0] + sides[1] + 2 * arc);
    if (!(length > 0)) return;
    constexpr soft::Towards kAlong[] = {soft::Towards::Down, soft::Towards::Left, soft::Towards::Up,
                                        soft::Towards::Right};
    // The ring of a corner's line, whose middle lies on the corner's arc.
    Artwork& ring = soft::ring(static_cast<int>(std::lround(width / (radius + width) * soft::kRingSteps)));
    const float reach = radius + width;
    const float to = fraction(head) * length, from = to - tail * length;
    // Over two rounds of the outline: the tail may begin in the one before.
    float start = -length;
    for (int piece = 0; piece < 16; ++piece) {
        const int corner = piece / 2 % 4;
        const bool isSide = piece % 2 == 1;
        const float end = start + (isSide ? sides[corner % 2] : arc);
        const float a = std::max(start, from), b = std::min(end, to);
        const auto strength = [&](float at) { return 1 - (to - at) / (tail * length); };
        if (b - a > 0.05f) {
            const Vec2 middle = times(kCorners[corner], half - Vec2{radius, radius});
            if (isSide) {
                // Down the right side, left along the bottom, up the left side, right along the top.
                constexpr Vec2 kAlongSide[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
                const Vec2 along = kAlongSide[corner];
                // On the side itself: the corner's turn leaves its end a hair off.
                const Vec2 turned = onCorner(half, corner, 1).at;
                const Vec2 begin = corner % 2 == 0 ? Vec2{kCorners[corner].x * half.x, turned.y}
                                                   : Vec2{turned.x, kCorners[corner].y * half.y};
                const Vec2 p = begin + along * (a - start), q = begin + along * (b - start);
                const float grown = strength(a), full = strength(b);
                const Vec2 across = along.x != 0 ? Vec2{std::abs(q.x - p.x) / 2, 0} : Vec2{width, 0};
                const Vec2 up = along.x != 0 ? Vec2{0, width} : Vec2{0, std::abs(q.y - p.y) / 2};
                // The picture's light grows from 0 at one end to 1 at the other: the part between.
                Canvas::ShadedShapes::Part part;
                if (along.x > 0) part.left = grown, part.right = full;
                if (along.x < 0) part.left = 1 - full, part.right = 1 - grown;
                if (along.y < 0) part.top = grown, part.bottom = full;
                if (along.y > 0) part.top = 1 - full, part.bottom = 1 - grown;
                brush.picture(soft::trail(kAlong[corner]), (p + q) * 0.5f, across, up, color, part);
            } else {
                // The box about the part of the corner's quarter of the ring that the tail covers.
                const float inner = std::max(0.f, radius - width);
                Vec2 low{reach, reach}, high{-reach, -reach};
                for (const float at : {a, b}) {
                    const Vec2 outward =
                        Brush::heading((static_cast<float>(corner) + (at - start) / arc) / 4);
                    for (const float distance : {inner, reach}) {
                        const Vec2 point = outward * distance;
                        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                    }
                }
                const Canvas::ShadedShapes::Part part{
                    (low.x + reach) / (2 * reach), (reach - high.y) / (2 * reach),
                    (high.x + reach) / (2 * reach), (reach - low.y) / (2 * reach)};
                brush.picture(ring, middle + (low + high) * 0.5f, {(high.x - low.x) / 2, 0},
                              {0, (high.y - low.y) / 2}, Brush::faded(color, strength((a + b) / 2)), part);
            }
        }
        start = end;
    }
}

void border(Brush& brush, const EffectFrame& frame) {
    // The outline holds while the lights go round it.
    const Vec2 reach = frame.half + Vec2{kBorderWidth + 1, kBorderWidth + 1};
    brush.picture(paintedOnce(borderOutline, frame, reach), {}, {reach.x, 0}, {0, reach.y}, Color::White);
    for (const float lead : {0.f, 0.5f}) {
        const float head = frame.phase + lead;
        tailRoundBox(brush, frame.half, head, kTail, 6, frame.tint);
        tailRoundBox(brush, frame.half, head, kTail, 2, hot(frame, 1));
        brush.spark(onBox(frame.half, head).at, 13, frame.tint);
    }
}

void orbitRingAndTails(Brush& brush, const EffectFrame& frame) {
    brush.ring(frame.half, 5, tinted(frame, 0.4f));
    for (const float lead : {0.f, 0.5f}) tailAlong(brush, frame, onOval, lead);
}

void orbit(Brush& brush, const EffectFrame& frame) {
    if (frame.half.x != frame.half.y) {
        brush.ring(frame.half, 5, tinted(frame, 0.4f));
        comets(brush, frame, onOval);
        return;
    }
    // Round, it is the same picture turned clockwise as the lights go round; only their heads stay upright.
    const float reach = frame.half.x + 8;
    const Vec2 turned = Brush::heading(frame.phase + 0.25f) * reach;
    brush.picture(paintedOnce(orbitRingAndTails, frame, {reach, reach}), {}, turned, {-turned.y, turned.x},
                  Color::White);
    for (const float lead : {0.f, 0.5f})
        brush.spark(onOval(frame.half, frame.phase + lead).at, 13, frame.tint);
}

void selection(Brush& brush, const EffectFrame& frame) {
    const float breath = swell(frame.phase);
    outlineBox(brush, frame.half, kCornerRadius, tinted(frame, 0.35f + 0.6f * breath));
    outlineBox(brush, frame.half, 2, hot(frame, 1));
}

void band(Brush& brush, const EffectFrame& frame) {
    const auto across = [&](float y, float width, Color color) {
        brush.stroke(12, [&](float t) {
            const float strength = std::min(1.f, 1.6f * swell(t));
            return Brush::Sample{{frame.half.x * (2 * t - 1), y}, {0, width}, Brush::faded(color, strength)};
        });
    };
    // Soft strokes half their width apart add up to an even strip.
    constexpr Color kShade{12, 8, 6, 190};
    for (const float y : {-0.6f, -0.2f, 0.2f, 0.6f}) across(frame.half.y * y, frame.half.y * 0.65f, kShade);
    brush.halo({}, times(frame.half, {0.8, 1}), tinted(frame, 0.3f + 0.12f * swell(frame.phase)));
    for (const float side : {1.f, -1.f}) {
        across(frame.half.y * side * 0.9f, 1.6f, frame.tint);
        const Vec2 glint{frame.half.x * side * (1.4f * frame.phase - 0.7f), frame.half.y * side * 0.9f};
        brush.spark(glint, 14, tinted(frame, 2 * swell(frame.phase)));
    }
}

void sweep(Brush& brush, const EffectFrame& frame) {
    const float x = frame.half.x * (1.8f * frame.phase - 0.9f);
    const float strength = std::min(1.f, 3 * swell(frame.phase));
    brush.halo({x * 0.85f, 0}, times(frame.half, {0.35, 1.1}), tinted(frame, 0.7f * strength));
    brush.halo({x, 0}, times(frame.half, {0.07, 1.2}), hot(frame, strength));
}

void flame(Brush& brush, const EffectFrame& frame) {
    constexpr int kTongues = 12;
    brush.halo({0, -frame.half.y * 0.5f}, times(frame.half, {1, 0.5}), tinted(frame, 0.6f));
    for (int i = 0; i < kTongues; ++i) {
        const float life = fraction(frame.phase + static_cast<float>(i) / kTongues);
        const float strength = ramp(life, 0, 0.2f) * (1 - life);
        const float side = scatter(i, 0) - 0.5f;
        const Vec2 at{side * (1 - 0.7f * life), life - 0.55f};
        brush.halo(times(at, frame.half), times(frame.half, {0.42, 0.6}) * (1 - 0.5f * life),
                   tinted(frame, strength));
        const Vec2 ember{1.5f * side + 0.08f * Brush::heading(life + side).x, 1.5f * life - 0.5f};
        brush.spark(times(ember, frame.half), 6, tinted(frame, 1.5f * strength));
    }
    brush.halo({0, -frame.half.y * 0.42f}, times(frame.half, {0.4, 0.34 + 0.06 * swell(3 * frame.phase)}),
               hot(frame, 0.8f));
}

void shower(Brush& brush, const EffectFrame& frame) {
    constexpr int kPetals = 70;
    for (int i = 0; i < kPetals; ++i) {
        const float setOff = 0.5f * scatter(i, 0);
        const float life = ramp(frame.phase, setOff, setOff + 0.5f);
        const float sway = Brush::heading(1.5f * life + scatter(i, 1)).x;
        const Vec2 at{2 * scatter(i, 2) - 1 + 0.04f * sway, 1 - 2 * life};
        brush.petal(times(at, frame.half), Brush::heading(life + scatter(i, 3)) * (8 + 7 * scatter(i, 4)),
                    0.35f + 0.25f * std::abs(sway), tinted(frame, 8 * swell(life)));
    }
}

void vignette(Brush& brush, const EffectFrame& frame) {
    // The line runs along the edge of the box, so a full screen shows its inner half only.
    const float depth = radiusOf(frame) * 0.5f;
    for (const float share : {1.f, 0.45f}) {
        brush.stroke(4, [&](float t) {
            const Vec2 corner = kCorners[std::lround(t * 4) % 4];
            return Brush::Sample{times(corner, frame.half), corner * (depth * share),
                                 tinted(frame, 0.12f + 0.26f * swell(frame.phase))};
        });
    }
}

/// An orbit's ring and tails stay within the picture that it paints once, and its sparks' points are
/// hairlines.
constexpr float kOrbitReach = 8;
/// A border's outline and the tails of its lights, as wide as they are drawn about its edge.
constexpr float kBorderReach = 6;

struct Kind {
    std::string_view name;
    EffectPainter paint;
    float overhang = kSoftEdges;
};

constexpr Kind kKinds[] = {
    {"glow", glow},
    {"sparkle", sparkle},
    {"rays", rays},
    {"burst", burst},
    {"ring", ring},
    {"border", border, kBorderReach},
    {"orbit", orbit, kOrbitReach},
    {"selection", selection},
    {"band", band},
    {"sweep", sweep},
    {"flame", flame},
    {"shower", shower},
    {"vignette", vignette},
};

}  // namespace

float overhangOf(EffectPainter paint) {
    const auto* found = std::ranges::find(kKinds, paint, &Kind::paint);
    return found == std::end(kKinds) ? kSoftEdges : found->overhang;
}

EffectPainter findEffectKind(std::string_view kind) {
    const auto* found = std::ranges::find(kKinds, kind, &Kind::name);
    return found == std::end(kKinds) ? nullptr : found->paint;
}
