/*
 * Checks how a frame is compared with the one shown before it, and how quads are shared out among
 * the parts of the screen that changed. Most tests give a ShownFrame two frames in turn and look
 * at the change it returns: the whole screen, nothing, or a box and its parts. Frames come either
 * as a bare mesh or as the canvas itself, which also knows which quads it copied; a second
 * ShownFrame fed with meshes alone then gives the expected answer. Each update compares with the
 * one before it, so cases call forget() or take a new ShownFrame to start clean. The last two
 * tests feed PartQuads boxes directly and need no canvas.
 */
#include "engine/render/ShownFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "base/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/theme/Theme.h"
#include "engine/window/PartQuads.h"

namespace {

// Small and square, so that expected boxes can be worked out by hand. World y runs up and pixel y
// down, so a world y becomes 100 - y.
constexpr Size kScreen{100, 100};

struct Fill {
    Rect box;
    Color color = Color::White;
    /// Drawn in place of the colour: the same corners then differ only in their texture coordinates.
    const char* picture = nullptr;
};

// kA, kB and kC lie apart from each other, so a changed box that takes in one too many shows up at
// once.
const Fill kA{{{10, 10}, {20, 20}}};
const Fill kB{{{50, 50}, {10, 10}}};
const Fill kC{{{70, 20}, {20, 10}}};
const Fill kBMoved{{{52, 40}, {10, 10}}};
// This and the two below keep kB's box, so only the colour or the picture tells them from kB.
const Fill kBRed{kB.box, Color::Red};
const Fill kBGlow{kB.box, Color::White, "glow"};
const Fill kBVignette{kB.box, Color::White, "vignette"};

class Frames : public testing::Test {
protected:
    // Returns the canvas's own mesh, which the next draw() begins anew. Pass it to update() before
    // drawing another frame.
    const Mesh& draw(const std::vector<Fill>& fills) {
        canvas_.begin(kScreen);
        for (const Fill& fill : fills) {
            if (fill.picture) {
                canvas_.picture(*Theme::getInstance().picture(fill.picture), fill.box);
            } else {
                canvas_.fill(fill.box, fill.color);
            }
        }
        return canvas_.mesh();
    }

    /// The pixels that a world box covers, with the pixel to spare around them.
    static PixelBox around(std::initializer_list<Fill> fills) {
        // Lets callers write the fills in braces. The list outlives the call, so the span over it
        // stays valid.
        return around(std::span(fills.begin(), fills.size()));
    }
    static PixelBox around(std::span<const Fill> fills) {
        // Starts inside out, so the first fill sets all four sides. With no fills it would stay
        // so; callers give at least one.
        PixelBox box{1e9, 1e9, -1e9, -1e9};
        for (const Fill& fill : fills) {
            // kA spans 10 to 30 both ways. Its left becomes 9 and its right 31; its upper edge at
            // y 30 gives top 100 - 30 - 1 = 69, and its lower edge at y 10 gives bottom 100 - 10 +
            // 1 = 91.
            box = {std::min(box.left, fill.box.left() - 1),
                   std::min(box.top, kScreen.height - fill.box.top() - 1),
                   std::max(box.right, fill.box.right() + 1),
                   std::max(box.bottom, kScreen.height - fill.box.bottom() + 1)};
        }
        return box;
    }

    // Vectors of floats can be compared, sorted and printed by the test library when they differ.
    static std::vector<float> sides(const PixelBox& box) {
        return {box.left, box.top, box.right, box.bottom};
    }

    /// The parts that the frame `after` changes of the frame `before`, sorted, each by its four sides.
    std::vector<std::vector<float>> changedParts(const std::vector<Fill>& before,
                                                 const std::vector<Fill>& after) {
        // Without this, the first frame would be compared with whatever the case before left
        // behind.
        shown_.forget();
        shown_.update(draw(before));
        const ShownFrame::Change change = shown_.update(draw(after));
        std::vector<std::vector<float>> parts;
        for (const PixelBox& part : change.parts) parts.push_back(sides(part));
        // The order in which parts are reported is not under test here, so callers sort what they
        // expect as well.
        std::ranges::sort(parts);
        return parts;
    }

    // Members are built in this order and destroyed in reverse, so the runtime is there for as
    // long as the canvas is.
    Runtime runtime_;
    Canvas canvas_;
    ShownFrame shown_;
};

TEST_F(Frames, TheFirstFrameAndOneAfterTheScreenWasLostChangeTheWhole) {
    EXPECT_TRUE(shown_.update(draw({kA})).whole);
    EXPECT_TRUE(shown_.update(draw({kA})).none());
    // The same quads again, but after forget() there is no frame to compare them with, so the
    // answer is the whole screen and not nothing.
    shown_.forget();
    EXPECT_TRUE(shown_.update(draw({kA})).whole);
}

TEST_F(Frames, AChangeCoversOnlyTheQuadsThatDifferBeforeAndAfter) {
    struct Case {
        const char* what;
        std::vector<Fill> before, after;
        std::optional<PixelBox> changed;  // none when nothing changed
    };
    // The move of kB shows the sum: the old place covers 49, 39 to 61, 51 and the new one 51, 49
    // to 63, 61, so the box is 49, 39 to 63, 61. Swapping kA and kB changes both, though they do
    // not overlap, because quads count as the same only in the same order.
    const Case cases[] = {
        {"the same", {kA, kB, kC}, {kA, kB, kC}, std::nullopt},
        {"one moved among others", {kA, kB, kC}, {kA, kBMoved, kC}, around({kB, kBMoved})},
        {"one of another colour", {kA, kB, kC}, {kA, kBRed, kC}, around({kB})},
        {"one of another picture", {kA, kBGlow, kC}, {kA, kBVignette, kC}, around({kB})},
        {"one added at the end", {kA, kB}, {kA, kB, kC}, around({kC})},
        {"one added in the middle", {kA, kC}, {kA, kB, kC}, around({kB})},
        {"one taken out of the middle", {kA, kB, kC}, {kA, kC}, around({kB})},
        {"the first and the last changed",
         {kA, kB, kC},
         {kBRed, kB, kBMoved},
         around({kA, kBRed, kC, kBMoved})},
        {"one put behind another", {kA, kB, kC}, {kB, kA, kC}, around({kA, kB})},
    };
    for (const Case& each : cases) {
        shown_.forget();
        shown_.update(draw(each.before));
        const ShownFrame::Change change = shown_.update(draw(each.after));
        EXPECT_FALSE(change.whole) << each.what;
        // Where nothing is expected to change, the box has no meaning and is not looked at.
        if (!each.changed) {
            EXPECT_TRUE(change.none()) << each.what;
            continue;
        }
        const PixelBox& box = change.box;
        const PixelBox& wanted = *each.changed;
        EXPECT_EQ(std::vector({box.left, box.top, box.right, box.bottom}),
                  std::vector({wanted.left, wanted.top, wanted.right, wanted.bottom}))
            << each.what;
    }
}

TEST_F(Frames, ChangesFarApartAroundQuadsAddedInTheMiddleAreEachTheirOwnPart) {
    // Quads added or taken out before others shift those, which are still the same quads at the same turn.
    const Fill kCorner{{{2, 2}, {6, 6}}};
    const Fill kCornerRed{kCorner.box, Color::Red};
    const Fill kFar{{{90, 90}, {6, 6}}};
    const Fill kFarRed{kFar.box, Color::Red};
    const Fill kAdded{{{30, 60}, {8, 8}}, Color::Green};
    struct Case {
        const char* what;
        std::vector<Fill> before, after;
        std::vector<Fill> parts;  // each about one fill
    };
    // In the first two cases both ends change colour, so the frames share no equal run at the
    // start or the end, and the unchanged middle has to be matched across a shift of two. In the
    // last, kA and kB shift by one, kC and kFar by two; both additions lie in one place, so a
    // single part is expected.
    const Case cases[] = {
        {"added",
         {kCorner, kA, kB, kC, kFar},
         {kCornerRed, kA, kAdded, kAdded, kB, kC, kFarRed},
         {kCorner, kAdded, kFar}},
        {"taken out",
         {kCorner, kA, kAdded, kAdded, kB, kC, kFar},
         {kCornerRed, kA, kB, kC, kFarRed},
         {kCorner, kAdded, kFar}},
        {"added in two places",
         {kCorner, kA, kB, kC, kFar},
         {kCorner, kAdded, kA, kB, kAdded, kC, kFar},
         {kAdded}},
    };
    for (const Case& each : cases) {
        std::vector<std::vector<float>> wanted;
        for (const Fill& fill : each.parts) wanted.push_back(sides(around({fill})));
        std::ranges::sort(wanted);
        EXPECT_EQ(changedParts(each.before, each.after), wanted) << each.what;
    }
}

TEST_F(Frames, ChangesThatABoxAboutThemWouldMostlyWasteStayPartsOfTheirOwn) {
    // Drawn again about each, a part costs its pixels: two that one box holds with little to spare are one.
    const Fill kTopBar{{{0, 90}, {90, 10}}};
    const Fill kRightBar{{{80, 0}, {10, 100}}};
    // Starts one pixel beyond kA's right side at 30 and has its height. One box about both holds
    // 31 by 20 = 620 pixels, against 600 in the two fills.
    const Fill kNextToA{{{31, 10}, {10, 20}}};
    // Takes the fill by value, so the constant keeps its colour for the frame before.
    const auto red = [](Fill fill) {
        fill.color = Color::Red;
        return fill;
    };
    struct Case {
        const char* what;
        std::vector<Fill> before, after;
        std::vector<std::vector<Fill>> parts;  // each about its fills
    };
    // The bars overlap only in a corner: a box about both holds 9000 pixels, the bars themselves
    // 900 and 1000. kA and kB follow each other in the drawing order, but a box about them holds
    // 2500 pixels for their 500, so being neighbours in order must not join them.
    const Case cases[] = {
        {"two bars that cross at a corner",
         {kA, kTopBar, kRightBar},
         {kA, red(kTopBar), red(kRightBar)},
         {{kTopBar}, {kRightBar}}},
        {"a run of two far apart", {kC, kA, kB}, {kC, red(kA), red(kB)}, {{kA}, {kB}}},
        {"side by side", {kB, kA, kNextToA}, {kB, red(kA), red(kNextToA)}, {{kA, kNextToA}}},
    };
    for (const Case& each : cases) {
        std::vector<std::vector<float>> wanted;
        for (const std::vector<Fill>& fills : each.parts) wanted.push_back(sides(around(fills)));
        std::ranges::sort(wanted);
        EXPECT_EQ(changedParts(each.before, each.after), wanted) << each.what;
    }
}

TEST_F(Frames, ACornerThatIsNotANumberChangesTheWholeThoughItsBoxLiesWithinThePanelBeforeIt) {
    // The corners that are numbers span a box within the panel's, which a changed run of the two takes as
    // held already: the one that is not must still be seen.
    const auto frame = [](Color panel, float corner) {
        // Built by hand and not through the canvas, so that a corner can be given any value.
        // Corners are already in pixels here and y is not turned.
        Mesh mesh;
        mesh.setClip({0, 0, kScreen.width, kScreen.height});
        mesh.add(Quad{{0, 0, 80, 80}, {}, panel});
        Vertex* quad = mesh.append(0, 1);
        quad[0] = {10, 10, Color::Red, 0, 0};
        // Two of the four corners take the value. Every ordered comparison with a NaN is false, so
        // a box gathered by comparing can pass over it and still look like a proper box within the
        // panel.
        quad[1] = {corner, 10, Color::Red, 0, 0};
        quad[2] = {corner, 20, Color::Red, 0, 0};
        quad[3] = {10, 20, Color::Red, 0, 0};
        return mesh;
    };
    // The 20 is the control: the same change with proper corners must give just the panel's box, 0
    // to 80 with a pixel to spare, which may reach below zero.
    for (const float corner : {20.f, std::nanf("")}) {
        SCOPED_TRACE(corner);
        shown_.forget();
        // The frame before has proper corners in both rounds; only the one after it differs.
        shown_.update(frame(Color::White, 20));
        const ShownFrame::Change change = shown_.update(frame(Color::Green, corner));
        EXPECT_EQ(change.whole, std::isnan(corner));
        if (!change.whole) EXPECT_EQ(sides(change.box), sides({-1, -1, 81, 81}));
    }
}

TEST_F(Frames, AFrameOfTheCanvasThatRepeatsQuadsIsTracedAsIfDrawnAnew) {
    // The canvas's own frames: the one kept costs no trace, and the quads that one copies keep theirs.
    ShownFrame plain;
    // The mesh that draw() returns is not needed: the frame stays in the canvas, which is given to
    // update() whole.
    draw({kA, kB, kC});
    EXPECT_TRUE(shown_.update(canvas_).whole);
    // plain sees only the finished quads and not which were copied. Its answers are a fair measure
    // only while both have last seen the same frame.
    plain.update(canvas_.mesh());

    // repeat() takes a first quad and a count from the frame before, so this draws kA and kC as
    // copies around a newly drawn kB.
    canvas_.begin(kScreen);
    canvas_.repeat(0, 1);
    canvas_.fill(kBMoved.box, kBMoved.color);
    canvas_.repeat(2, 1);
    const ShownFrame::Change change = shown_.update(canvas_);
    const ShownFrame::Change wanted = plain.update(canvas_.mesh());
    EXPECT_EQ(std::vector({change.box.left, change.box.top, change.box.right, change.box.bottom}),
              std::vector({wanted.box.left, wanted.box.top, wanted.box.right, wanted.box.bottom}));

    // kA and kC are copies again, but kB goes back from its moved place, so something did change.
    canvas_.begin(kScreen);
    canvas_.repeat(0, 1);
    canvas_.fill(kB.box, kB.color);
    canvas_.repeat(2, 1);
    EXPECT_FALSE(shown_.update(canvas_).none()) << "the quad copied back differs from the one shown";

    canvas_.begin(kScreen);
    canvas_.keepLastFrame();
    EXPECT_TRUE(shown_.update(canvas_).none());
    // The canvas has nothing new to draw, yet what was shown is gone: a kept frame must not be
    // taken for an unchanged screen.
    shown_.forget();
    canvas_.begin(kScreen);
    canvas_.keepLastFrame();
    EXPECT_TRUE(shown_.update(canvas_).whole) << "the screen lost the frame that was kept";

    // Quads copied moved, and moved back onto what was shown before, are traced as drawn there anew.
    draw({kA, kB, kC});
    // plain was left out of the last three frames. Giving both this one puts them level again
    // before the moves are compared.
    shown_.update(canvas_);
    plain.update(canvas_.mesh());
    // The second move undoes the first, so the quads end where they were two frames earlier and
    // still have to count as changed against the last one.
    for (const Vec2 by : {Vec2{3, -2}, Vec2{-3, 2}}) {
        canvas_.begin(kScreen);
        canvas_.repeat(0, 1);
        // The call tells whether it could copy. The test stops if not, as the comparison below is
        // about copied quads.
        ASSERT_TRUE(canvas_.repeatMoved(1, 2, by));
        const ShownFrame::Change moved = shown_.update(canvas_);
        const ShownFrame::Change drawnAnew = plain.update(canvas_.mesh());
        EXPECT_EQ(
            std::vector({moved.box.left, moved.box.top, moved.box.right, moved.box.bottom}),
            std::vector({drawnAnew.box.left, drawnAnew.box.top, drawnAnew.box.right, drawnAnew.box.bottom}));
    }
}

TEST_F(Frames, QuadsCopiedAroundOthersAddedTakenOutOrSwappedChangeAsIfDrawnAnew) {
    // Copies to the turn that they had, counted from either end, are known to be the same: those to another
    // turn are not.
    const Fill kFar{{{90, 90}, {6, 6}}};
    const Fill kAdded{{{30, 60}, {8, 8}}, Color::Green};
    struct Copy {
        int first = 0, count = 0;     // of the frame before
        // When set, this fill is drawn and first and count are not read.
        const Fill* drawn = nullptr;  // drawn anew instead
    };
    struct Case {
        const char* what;
        std::vector<Copy> after;
    };
    const std::vector<Fill> before{kA, kB, kC, kFar};
    // In the first case six quads follow four: kB goes from turn 1 to 3 but stays third from the
    // end, so it is the same. When the first two swap, both get another turn from either end,
    // though each is an exact copy. In the last case kC moves from turn 2 to 3 and from second
    // last to last.
    const Case cases[] = {
        {"two added after the first", {{0, 1}, {0, 0, &kAdded}, {0, 0, &kBRed}, {1, 3}}},
        {"one taken out", {{0, 1}, {2, 2}}},
        {"one recoloured", {{0, 1}, {0, 0, &kBRed}, {2, 2}}},
        {"the first two swapped", {{1, 1}, {0, 1}, {2, 2}}},
        {"the last two swapped, one added before them", {{0, 2}, {0, 0, &kAdded}, {3, 1}, {2, 1}}},
        {"one added before the first two, the last two taken out", {{0, 0, &kAdded}, {0, 2}}},
        {"copied in pieces around one recoloured, the last taken out",
         {{0, 1}, {1, 1}, {0, 0, &kBRed}, {2, 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ShownFrame plain;
        // shown_ lives through all the cases and has to forget, to start as empty as the new plain
        // beside it.
        shown_.forget();
        draw(before);
        shown_.update(canvas_);
        plain.update(canvas_.mesh());
        canvas_.begin(kScreen);
        for (const Copy& copy : each.after) {
            if (copy.drawn) {
                canvas_.fill(copy.drawn->box, copy.drawn->color);
            } else {
                canvas_.repeat(copy.first, copy.count);
            }
        }
        const ShownFrame::Change change = shown_.update(canvas_);
        const ShownFrame::Change wanted = plain.update(canvas_.mesh());
        // Every case changes something. Two empty answers would agree and prove nothing.
        ASSERT_FALSE(wanted.none());
        EXPECT_EQ(sides(change.box), sides(wanted.box));
        // Left unsorted, unlike in changedParts(): both ways must report the same parts in the
        // same order.
        std::vector<std::vector<float>> parts, wantedParts;
        for (const PixelBox& part : change.parts) parts.push_back(sides(part));
        for (const PixelBox& part : wanted.parts) wantedParts.push_back(sides(part));
        EXPECT_EQ(parts, wantedParts);
    }
}

}  // namespace

TEST(PartQuads, QuadsGoToEveryPartThatTheyReachFarBeyondWhereTheLastBandBegins) {
    // Beyond the last band's start, and where a band's number kept in a byte would go round.
    const std::vector<PixelBox> parts{
        {10, 10, 40, 40}, {4000, 10, 4100, 40}, {5000, 10, 5100, 40}, {7900, 60, 7990, 90}};
    const auto trace = [](PixelBox box) { return ShownFrame::QuadTrace{.box = box}; };
    // By index: 0 to 3 lie within one part each. 4 runs from x 4090 to 5050 and reaches the second
    // and third parts. 5 falls between parts. 6 shares the columns of the first part and the rows
    // of the last, but touches neither.
    std::vector<ShownFrame::QuadTrace> traces{trace({20, 20, 30, 30}),     trace({4090, 20, 4095, 30}),
                                              trace({5050, 20, 5060, 30}), trace({7950, 70, 7960, 80}),
                                              trace({4090, 20, 5050, 30}), trace({6000, 20, 6010, 30}),
                                              trace({20, 60, 30, 70})};
    PartQuads sorted;
    sorted.begin(parts, traces);
    // The range is half open, from the first quad up to but not including the last number.
    sorted.sort(0, static_cast<int>(traces.size()));
    EXPECT_EQ(sorted.of(0), std::vector{0});
    EXPECT_EQ(sorted.of(1), std::vector({1, 4}));
    EXPECT_EQ(sorted.of(2), std::vector({2, 4}));
    EXPECT_EQ(sorted.of(3), std::vector{3});
}

TEST(PartQuads, EachQuadGoesToEveryPartThatItReachesAndToNoOther) {
    // Parts scattered over and beyond a window, some sharing bands, one where its band begins and ends; quads
    // on a grid of sizes that touch, straddle and miss them.
    std::vector<PixelBox> parts;
    // Stops one short of the most parts allowed, leaving room for the small one added below. The
    // products with remainders scatter the parts the same way in each run: part 3 gets left 519,
    // top 291, width 112 and height 40.
    for (int part = 0; part + 1 < static_cast<int>(ShownFrame::kMostParts); ++part) {
        const auto left = static_cast<float>((part * 173) % 1400),
                   top = static_cast<float>((part * 97) % 700);
        const auto width = static_cast<float>(1 + (part * 37) % 300),
                   height = static_cast<float>(1 + (part * 53) % 120);
        parts.push_back({left, top, left + width, top + height});
    }
    // Being last, it takes part only in the round that uses all the parts.
    parts.push_back({3, 3, 4, 4});
    std::vector<ShownFrame::QuadTrace> traces;
    // Gives 40 rows of 40 places with three sizes each, 4800 quads, beginning off the upper left
    // of the window.
    for (float top = -20; top < 900; top += 23) {
        for (float left = -20; left < 1600; left += 41) {
            for (const float side : {0.5f, 16.f, 90.f})
                traces.push_back({.box = {left, top, left + side, top + side}});
        }
    }
    // Edges count: a quad whose right side is exactly at a part's left side reaches it. A quad
    // this rule takes in and the sorting leaves out fails the test.
    const auto reaches = [](const PixelBox& box, const PixelBox& area) {
        return box.right >= area.left && box.left <= area.right && box.bottom >= area.top &&
               box.top <= area.bottom;
    };
    for (const size_t count : {size_t{2}, size_t{5}, ShownFrame::kMostParts}) {
        const std::span<const PixelBox> some(parts.data(), count);
        PartQuads sorted;
        sorted.begin(some, traces);
        // In two runs, as the layers' quads are left out between them.
        sorted.sort(0, 100);
        // Goes on where the first run ended, in the middle of a row of quads. Both runs must add
        // to the same lists, with no quad lost or entered twice at the seam.
        sorted.sort(100, static_cast<int>(traces.size()));
        for (size_t part = 0; part < count; ++part) {
            // Found by trying every quad against the part, in rising order, so the order within
            // of() is checked too.
            std::vector<int> wanted;
            for (size_t quad = 0; quad < traces.size(); ++quad) {
                if (reaches(traces[quad].box, some[part])) wanted.push_back(static_cast<int>(quad));
            }
            EXPECT_EQ(sorted.of(part), wanted) << count << " parts, part " << part;
        }
    }
}
