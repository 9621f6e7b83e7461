#include <gtest/gtest.h>

#include <cmath>

#include "base/Runtime.h"
#include "engine/animation/Brush.h"
#include "engine/animation/EffectKinds.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rasterizer.h"

namespace {

constexpr Size kWhole{200, 200};
constexpr Vec2 kMiddle{100, 100};
constexpr Color kGold = Color::rgb(0xffc850);

Canvas::ShadedShapes shapesOf(std::string_view kinds, Vec2 half, float phase) {
    Canvas::ShadedShapes shapes;
    Brush brush(shapes);
    size_t from = 0;
    while (from < kinds.size()) {
        const size_t to = std::min(kinds.find(' ', from), kinds.size());
        findEffectKind(kinds.substr(from, to - from))(brush, {half, kGold, phase});
        from = to + 1;
    }
    return shapes;
}

Bitmap drawn(const Canvas::ShadedShapes& shapes) {
    Canvas canvas(Canvas::Output::Pixels);
    canvas.begin(kWhole);
    canvas.shadedPolygons(shapes, kMiddle);
    return rasterize(canvas);
}

int quadsOf(const Canvas::ShadedShapes& shapes) {
    Canvas canvas;
    canvas.begin(kWhole);
    canvas.shadedPolygons(shapes, kMiddle);
    return canvas.mesh().quadCount();
}

int brightness(Color color) {
    return color.r + color.g + color.b;
}

class EffectLights : public testing::Test {
    Runtime runtime_;
};

// A glow, its sparks or the lights going round a button are a few pictures of light, as many in every frame:
// shaded shape by shape they took a hundred quads and more, whose number changed from frame to frame.
TEST_F(EffectLights, TheHudsLightsAreAFewQuadsAsManyInEveryFrame) {
    struct Case {
        std::string_view kinds;
        Vec2 half;
        int most;
        bool steady;
    };
    // A tap's rings fade in and out, and a light round a box takes a quad for each piece of the outline
    // that its tail covers: their counts change a little.
    const Case cases[] = {
        {"glow", {36, 36}, 2, true},
        {"sparkle", {26, 26}, 21, false},
        {"orbit", {30, 30}, 7, true},
        {"glow sparkle", {60, 60}, 23, false},
        {"ring", {55, 55}, 4, false},
        {"border", {41, 41}, 27, false},
        {"border sparkle", {41, 41}, 48, false},
        {"border", {33, 11}, 27, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kinds);
        int first = -1;
        for (int step = 1; step < 60; ++step) {
            const int quads = quadsOf(shapesOf(each.kinds, each.half, static_cast<float>(step) / 60));
            EXPECT_LE(quads, each.most);
            if (each.steady) {
                if (first < 0) first = quads;
                EXPECT_EQ(quads, first) << "at step " << step;
            }
        }
    }
}

// What is round is drawn from pictures, an orbit's ring and tails one picture turned with its lights, a
// ring one picture of a soft line: each looks as a nearly round one shaded shape by shape, and an orbit's
// lights stand where the clip has taken them.
TEST_F(EffectLights, ARoundOrbitLooksAsOneDrawnShapeByShapeAtEveryMoment) {
    constexpr float kRadius = 40;
    for (const std::string_view kind : {"orbit", "ring", "burst"}) {
        for (const float phase : {0.f, 0.13f, 0.25f, 0.6f, 0.92f}) {
            SCOPED_TRACE(testing::Message() << kind << " at " << phase);
            const Bitmap turned = drawn(shapesOf(kind, {kRadius, kRadius}, phase));
            const Bitmap shaded = drawn(shapesOf(kind, {kRadius, kRadius + 0.001f}, phase));
            double difference = 0;
            int worst = 0;
            for (size_t i = 0; i < turned.pixels.size(); ++i) {
                const int apart = std::abs(brightness(turned.pixels[i]) - brightness(shaded.pixels[i]));
                difference += apart;
                worst = std::max(worst, apart);
            }
            // A small ring shaded shape by shape is a polygon of ten sides.
            EXPECT_LT(difference / double(turned.pixels.size()), kind == "orbit" ? 2.0 : 3.0);
            EXPECT_LT(worst, 3 * 90);
        }
    }
    for (const float phase : {0.f, 0.13f, 0.25f, 0.6f, 0.92f}) {
        SCOPED_TRACE(phase);
        const Bitmap turned = drawn(shapesOf("orbit", {kRadius, kRadius}, phase));

        // Each head is bright where the clip has taken it, and the ring just ahead of it dim.
        for (const float lead : {0.f, 0.5f}) {
            const Vec2 head = kMiddle + Brush::heading(phase + lead) * kRadius;
            const Vec2 behind = kMiddle + Brush::heading(phase + lead + 0.1f) * kRadius;
            const auto at = [&](Vec2 point) {
                return brightness(turned.at(int(point.x), turned.height - 1 - int(point.y)));
            };
            EXPECT_GT(at(head), 600);
            EXPECT_LT(at(behind), 300);
        }
    }
}

// Two lights go round a box with rounded corners, each with a tail that fades out behind it along the
// sides and round the corners, over the box's dim outline.
TEST_F(EffectLights, ALightGoesRoundABoxWithItsTailFadingBehindIt) {
    // A box of 82 points, with corners of 6: the outline is four sides of 70 and four arcs of 9.42.
    constexpr float kHalf = 41, kSide = 70, kArc = 6 * 1.57f, kLength = 4 * (kSide + kArc);
    const auto at = [](const Bitmap& frame, Vec2 point) {
        return brightness(frame.at(int(kMiddle.x + point.x), frame.height - 1 - int(kMiddle.y + point.y)));
    };
    // The heads in the middle of the right and left sides, going down and up, then of the bottom and top.
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        const Bitmap frame =
            drawn(shapesOf("border", {kHalf, kHalf}, (kArc + kSide / 2 + side * (kSide + kArc)) / kLength));
        // Where a head going clockwise from the middle of a side has been, and where it goes.
        const auto along = [&](float behind) {
            return side == 0 ? Vec2{kHalf, behind} : Vec2{behind, -kHalf};
        };
        EXPECT_GT(at(frame, along(0)), 600);
        EXPECT_GT(at(frame, along(10)), at(frame, along(30)) + 40);
        EXPECT_GT(at(frame, along(30)), 400);
        EXPECT_LT(at(frame, along(-22)), 300);
        EXPECT_GT(at(frame, along(0) * -1.f), 600);
        EXPECT_GT(at(frame, along(30) * -1.f), 400);
        EXPECT_LT(at(frame, along(-22) * -1.f), 300);
        // The corner that the head came round is lit; the one that it goes to shows the outline alone.
        const float diagonal = 35 + 6 * 0.7071f;
        const Vec2 cameRound = side == 0 ? Vec2{diagonal, diagonal} : Vec2{diagonal, -diagonal};
        const Vec2 goesTo = side == 0 ? Vec2{diagonal, -diagonal} : Vec2{-diagonal, -diagonal};
        EXPECT_GT(at(frame, cameRound), at(frame, goesTo) + 100);
        EXPECT_GT(at(frame, goesTo), 100);
    }
}

// The outline of a light round a box is painted once for each size, a few sizes kept; shapes drawn with one
// that has since made room for newer sizes, as an effect that stood still meanwhile, still draw as before.
TEST_F(EffectLights, ShapesKeptWhileNewerSizesTakeTheirOutlinesPlaceDrawAsTheyDid) {
    const Canvas::ShadedShapes kept = shapesOf("border", {41, 41}, 0.2f);
    const Bitmap before = drawn(kept);
    for (int side = 20; side < 60; ++side) drawn(shapesOf("border", {float(side), 30}, 0.2f));
    const Bitmap after = drawn(kept);
    EXPECT_TRUE(after.pixels == before.pixels);
}

// A halo's light falls as a bell from its middle to its edge, in the colour asked for, and ends there.
TEST_F(EffectLights, AHaloFallsOffAsABellToItsEdge) {
    Canvas::ShadedShapes shapes;
    Brush(shapes).halo({}, {60, 30}, Color::White);
    const Bitmap frame = drawn(shapes);
    const auto at = [&](float x, float y) {
        return frame.at(int(kMiddle.x + x), frame.height - 1 - int(kMiddle.y + y)).g;
    };
    EXPECT_GT(at(0, 0), 245);
    EXPECT_NEAR(at(0.48f * 60, 0), 0.36 * 255, 10);
    EXPECT_NEAR(at(0, 0.48f * 30), 0.36 * 255, 10);
    EXPECT_EQ(at(62, 0), 0);
    EXPECT_EQ(at(0, 32), 0);
}

}  // namespace
