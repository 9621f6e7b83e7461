/*
 * Checks drawing from canvas calls down to pixels: a Canvas turns the calls into a mesh of quads
 * and places pictures in an Atlas, and rasterize() makes the bitmap that tests read. Artworks
 * paint such pictures, in place or ahead on PaintingThreads, and the result must be the same
 * either way, so several tests do the work twice, once the plain way, and compare pixels, regions
 * or vertices. The thread tests hold threads with promises to make order and waiting visible, and
 * use a process of their own where the threads must not have started yet.
 */
#include "engine/render/Canvas.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "base/Runtime.h"
#include "engine/render/Artwork.h"
#include "engine/render/OffScreen.h"
#include "engine/render/PaintingThreads.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"

namespace {

constexpr Rect kWhole{{}, {100, 100}};

// Gives each test an empty canvas of 100 by 100 points, one pixel to a point. The runtime is
// declared first, so it is up before the canvas and outlives it.
class Drawing : public testing::Test {
protected:
    Drawing() { canvas_.begin(kWhole.size); }

    static const Picture& picture(std::string_view name) { return *Theme::getInstance().picture(name); }
    /// Takes world points.
    static Color at(const Bitmap& frame, int x, int y) { return frame.at(x, frame.height - 1 - y); }

    Runtime runtime_;
    Canvas canvas_{Canvas::Output::Pixels};
};

TEST_F(Drawing, ClipsCutUprightAndTurnedShapesWithinOneDrawCall) {
    canvas_.pushClip({{0, 0}, {50, 100}});
    canvas_.picture(picture("white"), kWhole, Color::Red);
    canvas_.pushClip({{0, 60}, {100, 40}});
    // Maps (x, y) to (100 - y, x), a quarter turn that carries the square onto itself, so the
    // clips alone decide what is seen.
    canvas_.setState({Affine{0, 1, -1, 0, 100, 0}});
    canvas_.fill(kWhole, Color::Blue);
    canvas_.popClip();
    canvas_.popClip();

    const Bitmap frame = rasterize(canvas_);
    // The inner clip is cut by the outer, which leaves blue x 0 to 50 and y 60 to 100: (49, 60) is
    // its corner, (49, 59) lies just below it in the red, and (50, 80) is past the outer clip,
    // where nothing is drawn.
    EXPECT_EQ(at(frame, 49, 59), Color::Red);
    EXPECT_EQ(at(frame, 49, 60), Color::Blue);
    EXPECT_EQ(at(frame, 50, 80), Color::Black);
    EXPECT_EQ(canvas_.drawCalls(), 1);
}

TEST_F(Drawing, AMovedCopyIsTakenOnlyWhereTheClipHoldsAllOfItThen) {
    struct Case {
        const char* name;
        Vec2 by;          // pixels, y down
        float clipWidth;  // of the clip about the copy, in points from the left
        bool copied;
    };
    // The second quad spans pixels 60..80 across and 70..90 down of a screen of 100.
    const Case cases[] = {
        {"within", {15, -5}, 100, true},
        {"onto the right and bottom edges", {20, 10}, 100, true},
        {"a pixel past the right edge", {21, 0}, 100, false},
        {"a pixel past the bottom edge", {0, 11}, 100, false},
        {"past the top edge", {0, -71}, 100, false},
        {"in place, under a clip that would cut it", {}, 75, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        canvas_.begin(kWhole.size);
        canvas_.fill({{10, 10}, {10, 10}}, Color::Red);
        canvas_.fill({{60, 10}, {20, 20}}, Color::Blue);
        // Read now, as the next begin() starts the mesh over.
        const PixelBox before = canvas_.mesh().bounds(1, 1);
        // Opens a second frame. The numbers given to repeat() and repeatMoved() below count the
        // quads of the frame before: 0 is the red one, 1 the blue.
        canvas_.begin(kWhole.size);
        canvas_.repeat(0, 1);
        canvas_.pushClip({{0, 0}, {each.clipWidth, 100}});
        // A quad is copied whole or not at all, never cut: moved by 20 it ends at pixel 100 and is
        // taken, moved by 21 it ends at 101 and is refused.
        EXPECT_EQ(canvas_.repeatMoved(1, 1, each.by), each.copied);
        canvas_.popClip();
        const Mesh& mesh = canvas_.mesh();
        ASSERT_EQ(mesh.quadCount(), each.copied ? 2 : 1);
        if (each.copied) {
            const PixelBox moved = before.moved(each.by);
            const PixelBox now = mesh.bounds(1, 1);
            EXPECT_EQ(std::tuple(now.left, now.top, now.right, now.bottom),
                      std::tuple(moved.left, moved.top, moved.right, moved.bottom));
        }
        // What was not taken leaves no trace: the next quad joins the batch as if nothing had been tried.
        canvas_.fill({{40, 40}, {10, 10}}, Color::Green);
        int batched = 0;
        for (const Mesh::Batch& batch : mesh.batches()) batched += batch.quadCount;
        EXPECT_EQ(batched, mesh.quadCount());
        EXPECT_EQ(mesh.batches().size(), 1u);
        // The repeated red quad leaves one record, and a moved copy that was taken leaves one
        // more.
        EXPECT_EQ(mesh.moves().size() + mesh.repeats().size(), each.copied ? 2u : 1u);
        const Bitmap frame = rasterize(canvas_);
        EXPECT_EQ(at(frame, 45, 45), Color::Green);
        EXPECT_EQ(at(frame, 15, 15), Color::Red);
    }
}

TEST_F(Drawing, AStretchedTranslucentPictureHasNoSeams) {
    canvas_.setState({{}, Color::White.withAlpha(128)});
    canvas_.picture(picture("white"), kWhole);
    const Bitmap frame = rasterize(canvas_);
    // White at 128 over black gives 128. Pixels covered twice where two pieces meet would come out
    // near 192 and pixels missed would stay black, so all 10000 are counted.
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color{128, 128, 128}), 100 * 100);
}

TEST_F(Drawing, PartsAndSectorsShowTheirShare) {
    canvas_.picturePart(picture("white"), kWhole, {{}, {0.3, 0.2}}, Color::Red);
    canvas_.pictureSector(picture("white"), kWhole, 0, 0.25, Color::Green);
    const Bitmap frame = rasterize(canvas_);
    // The part is 30 by 20 at the bottom left and the sector a quarter at the top right; they do
    // not overlap, so neither count takes from the other.
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color::Red), 30 * 20);
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color::Green), 50 * 50);
    EXPECT_EQ(at(frame, 0, 0), Color::Red);
    EXPECT_EQ(at(frame, 99, 99), Color::Green);
}

TEST_F(Drawing, GreyTakesThePicturesColourToo) {
    canvas_.setState({.grey = true});
    canvas_.picture(picture("button/primary"), kWhole);
    const Color middle = at(rasterize(canvas_), 50, 50);
    // Black is grey as well, so the check for more than zero tells a drawn picture from none.
    EXPECT_TRUE(middle.r > 0 && middle.r == middle.g && middle.g == middle.b);
}

TEST_F(Drawing, APictureOfEverChangingSizeDoesNotFillTheAtlas) {
    Canvas blind;
    // These are 580 sizes, and a tile for each would take nearly 72 million pixels.
    for (int side = 20; side < 600; ++side) blind.picture(picture("glow"), {{}, {side, side}});
    EXPECT_LE(blind.atlas().pages().size(), 2u);
}

TEST(Atlas, NoPictureOverhangsTheFootOfAPage) {
    Atlas atlas(false);
    // Shelves of 8 rows leave 4 at the foot: room for the low picture, but not for the other.
    for (int row = 0; row < 255 * 3; ++row) atlas.reserve(680, 6);
    // With a gutter pixel on each side, a height of 2 takes 4 rows and fits the foot, while a
    // height of 6 takes 8 and has to go elsewhere. A v1 above 1 would mean that the picture hangs
    // over the page's end.
    atlas.reserve(10, 2);
    EXPECT_LE(atlas.reserve(10, 6).v1, 1.f);
}

TEST(Atlas, PicturesOfManyHeightsShareShelves) {
    Atlas atlas(false);
    // A shelf to each height would need two pages more for what covers less than half of one.
    for (int height = 60; height < 260; ++height) atlas.reserve(60, height);
    // With gutters the 200 pictures are 62 wide and 62 to 261 high, and cover about two million
    // pixels together.
    EXPECT_EQ(atlas.pages().size(), 1u);
}

TEST(Atlas, AFullPageTakesAPictureBesideATallerOneBeforeAnotherPageOpens) {
    Atlas atlas(false);
    atlas.reserve(100, 400);
    // Shelves of 8 rows, each filled by three pictures, down to the foot of the page.
    for (int row = 0; row < 204 * 3; ++row) atlas.reserve(680, 6);
    ASSERT_EQ(atlas.pages().size(), 1u);
    EXPECT_EQ(atlas.reserve(50, 30).page, 0);
}

TEST(Atlas, APagesPixelsStayNearWhatItsPicturesCover) {
    // A tall picture and many low ones, as a first screen's frame and its letters: on shelves across the
    // whole page, the tall one's shelf would be as wide as the letters' and mostly empty.
    Atlas atlas(true);
    int64_t covered = 0;
    const auto add = [&](int width, int height) {
        atlas.add(Bitmap(width, height, Color::Red));
        // Counted with the gutters: 132 * 132 and 100 times 22 * 22 make 65824, so the page may
        // hold at most 131648 pixels.
        covered += int64_t{width + 2} * (height + 2);
    };
    add(130, 130);
    for (int letter = 0; letter < 100; ++letter) add(20, 20);
    const Atlas::Page& page = atlas.pages().front();
    EXPECT_LE(int64_t(page.bitmap.pixels.size()), 2 * covered);
    EXPECT_EQ(int64_t(page.bitmap.pixels.size()), int64_t{page.bitmap.width} * page.bitmap.height);
}

TEST(Atlas, TheSquareThatANewPageFillsFirstIsGivenItsMemoryBeforeItsPicturesReachIt) {
    // Each page of fresh memory that the first frames write would cost the main thread a trap.
    const Atlas atlas(true);
    const Atlas::Page& page = atlas.pages().front();
    const auto memoryPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(page.bitmap.pixels.data());
    // mincore() wants a start on the edge of a memory page, so the start is rounded up and the end
    // down, and only memory pages wholly inside the bitmap are asked about.
    const uintptr_t from = (start + memoryPage - 1) / memoryPage * memoryPage;
    const uintptr_t to =
        (start + sizeof(Color) * size_t(page.span + 1) * size_t(page.span)) / memoryPage * memoryPage;
    // Keeps the check from passing on an empty or tiny range.
    ASSERT_GT(to, from + 100 * memoryPage);
    std::vector<unsigned char> resident((to - from) / memoryPage);
    const auto allResident = [&] {
        // Asks the kernel which memory pages are present, since reading the pixels would itself
        // bring them in. The low bit of each byte holds the answer.
        return mincore(reinterpret_cast<void*>(from), to - from, resident.data()) == 0 &&
               std::ranges::all_of(resident, [](unsigned char page) { return (page & 1) != 0; });
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Nothing tells when the memory has been given, so the test polls, for ten seconds at most.
    while (!allResident() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(allResident()) << std::ranges::count(resident, 0) << " of " << resident.size();
}

TEST(Atlas, APageHoldsItsPicturesAndGuttersAsTheWholePageWouldWithinTheColumnsTheyReach) {
    // Two heights, wider and wider, so that the page's pixels widen again and again under rows already
    // written; a picture wider than a page shares none.
    Atlas atlas(true);
    std::vector<std::pair<Region, Bitmap>> added;
    int shade = 0;
    for (const int width : {30, 90, 200, 16, 120, 300, 64, 760}) {
        for (const int height : {12, 40}) {
            Bitmap bitmap(width, height);
            for (Color& pixel : bitmap.pixels) {
                ++shade;
                // The count runs on through all the bitmaps, its low byte in red and the next in
                // green, so a colour comes back only after 65536 pixels and a picture in the wrong
                // place shows.
                pixel = {static_cast<uint8_t>(shade), static_cast<uint8_t>(shade >> 8), 7, 255};
            }
            // std::move() only casts; the bitmap is moved inside emplace_back(), after add() has
            // returned, so add() reads it whole in whatever order the arguments are evaluated.
            added.emplace_back(atlas.add(bitmap), std::move(bitmap));
        }
    }
    // The fourteen narrower pictures share the first page, and the two of width 760 take a page
    // each.
    ASSERT_EQ(atlas.pages().size(), 3u);
    for (size_t index = 0; index < atlas.pages().size(); ++index) {
        const Atlas::Page& page = atlas.pages()[index];
        const bool shared = index == 0;
        if (shared) EXPECT_LT(page.bitmap.width, page.width);
        EXPECT_GE(page.bitmap.width, shared ? page.columns + 1 : page.width);
        // What no picture covers must be clear, except for the 4 by 4 white pixels at the start of
        // each page.
        Bitmap wanted(page.bitmap.width, page.bitmap.height, Color::Clear);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) wanted.at(x, y) = Color::White;
        }
        for (const auto& [region, bitmap] : added) {
            if (region.page != static_cast<int>(index)) continue;
            // Regions are shares of the page's full width even while its bitmap is narrower, hence
            // page.width and not the bitmap's; rounding takes off the float error.
            const int left = static_cast<int>(std::lround(region.u0 * page.width));
            const int top = static_cast<int>(std::lround(region.v0 * page.height));
            // One pixel further on each side is the gutter, which repeats the nearest edge pixel:
            // x = -1 is clamped to 0, and x = width to width - 1.
            for (int y = -1; y <= bitmap.height; ++y) {
                for (int x = -1; x <= bitmap.width; ++x) {
                    wanted.at(left + x, top + y) =
                        bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
                }
            }
        }
        EXPECT_TRUE(page.bitmap.pixels == wanted.pixels) << index;
    }
}

TEST_F(Drawing, TextIsPaintedAgainForEachScaleAndChange) {
    const auto scene = make<Node>();
    auto& label = scene->add<Label>("■", 20);
    label.setPosition({50, 50});
    Director::getInstance().setVisibleSize(kWhole.size);
    Director::getInstance().replaceScene(scene);
    runtime_.step();
    OffScreen& screen = OffScreen::getInstance();
    const auto area = [&](float scale, Color color) {
        const Bitmap frame = screen.capture(scale);
        // Divided by the scale squared, the count becomes an area in points: a square of 16 points
        // has 2304 pixels at scale 3 and still measures 256. Blended edge pixels weigh less there,
        // so the tolerance is narrower.
        return static_cast<double>(std::count(frame.pixels.begin(), frame.pixels.end(), color)) /
               (scale * scale);
    };

    screen.drawToNothing();
    EXPECT_NEAR(area(1, label.getTextColor()), 16 * 16, 40);
    // The scale stays 1 across this change, so a painting kept by scale alone would still show the
    // old colour.
    label.setLetterColor(0, 1, Color::Red);
    EXPECT_NEAR(area(1, Color::Red), 16 * 16, 40);
    EXPECT_NEAR(area(3, Color::Red), 16 * 16, 20);
}

/// Every vertex of the frame, with its draw call's page, in order.
std::vector<std::pair<int, Vertex>> verticesOf(const Canvas& canvas) {
    std::vector<std::pair<int, Vertex>> all;
    for (const Mesh::Batch& batch : canvas.mesh().batches()) {
        for (const Vertex& vertex : canvas.mesh().vertices(batch)) all.emplace_back(batch.page, vertex);
    }
    return all;
}

bool same(const std::vector<std::pair<int, Vertex>>& a, const std::vector<std::pair<int, Vertex>>& b) {
    // Every byte counts, texture coordinates and page included, so equal lists also draw from the
    // same places in the atlas.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return x.first == y.first && std::memcmp(&x.second, &y.second, sizeof(Vertex)) == 0;
    });
}

TEST_F(Drawing, ShapesDrawnTogetherLieAsEachDrawnAloneWouldWhereverTheyFall) {
    using P = Canvas::ShadedPoint;
    // A rectangle, a triangle with a transparent corner, a hexagon, and two points that enclose no
    // area, which both ways of drawing must treat alike.
    const std::vector<std::vector<P>> polygons = {
        {{{0, 0}, Color::Red}, {{20, 0}, Color::Green}, {{20, 10}, Color::Blue}, {{0, 10}, Color::White}},
        {{{0, 0}, Color::White}, {{10, 20}, Color::Red.withAlpha(0)}, {{-10, 20}, Color::Blue}},
        {{{0, 0}, Color::Blue},
         {{8, 4}, Color::Red},
         {{8, 12}, Color::Green},
         {{0, 16}, Color::White},
         {{-8, 12}, Color::Red},
         {{-8, 4}, Color::Green}},
        {{{3, 3}, Color::Red}, {{5, 5}, Color::Red}},
    };
    Canvas::ShadedShapes shapes;
    for (const auto& polygon : polygons) shapes.add(polygon);
    Canvas::ShadedShapes unbounded = shapes;
    unbounded.add(std::vector<P>{{{0, 0}, Color::Red}, {{INFINITY, 0}, Color::Red}, {{0, 5}, Color::Red}});

    struct Case {
        const char* name;
        Canvas::State state;
        Vec2 offset;
        // A reference, so that its address tells at the draw whether the case uses the unbounded
        // shapes; a copy would never compare equal.
        const Canvas::ShadedShapes& shapes;
    };
    const Case cases[] = {
        {"within the clip", {Affine{}, Color::White}, {30.25f, 40.5f}, shapes},
        {"turned, scaled and tinted",
         {Affine{0.8f, 0.6f, -0.6f, 0.8f, 50, 20}, Color::Red.withAlpha(128)},
         {},
         shapes},
        {"grey", {Affine{}, Color::White, true}, {40, 40}, shapes},
        {"across the clip's edge", {Affine{}, Color::White}, {95, 50}, shapes},
        {"wholly outside", {Affine{}, Color::White}, {-60, -60}, shapes},
        {"with a corner that is not finite, which is left out",
         {Affine{}, Color::White},
         {40, 40},
         unbounded},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Both canvases are new in each case, so nothing placed in an atlas earlier can set them
        // apart.
        Canvas alone;
        alone.begin(kWhole.size);
        Canvas together;
        together.begin(kWhole.size);
        for (Canvas* canvas : {&alone, &together}) {
            canvas->pushClip({{0, 0}, {100, 90}});
            canvas->setState(each.state);
        }
        const Canvas::ShadedShapes& drawn = each.shapes;
        for (const auto& polygon : polygons) alone.shadedPolygon(polygon, each.offset);
        if (&drawn == &unbounded) {
            alone.shadedPolygon(
                std::vector<P>{{{0, 0}, Color::Red}, {{INFINITY, 0}, Color::Red}, {{0, 5}, Color::Red}},
                each.offset);
        }
        together.shadedPolygons(drawn, each.offset);
        EXPECT_TRUE(same(verticesOf(together), verticesOf(alone)));
        EXPECT_EQ(together.mesh().quadCount(), alone.mesh().quadCount());
    }
}

TEST_F(Drawing, APaintingBegunAheadIsTakenByTheTileOfItsSizeOnly) {
    struct Counted : Artwork {
        // Ends the jobs while the object is still whole: by the time the base's destructor runs,
        // the counters are gone and paint() is no longer this one.
        ~Counted() override { endPaintingAhead(); }
        Bitmap paint(int width, int height) const override {
            ++(width == 50 ? ofFifty : width == 60 ? ofSixty : ofOthers);
            return {width, height, Color::Green};
        }
        // Atomic because painting threads count here too, and mutable because paint() is const.
        mutable std::atomic<int> ofFifty = 0, ofSixty = 0, ofOthers = 0;
    };
    const Ref<Counted> art = make<Counted>();
    art->paintAhead(50, 40);
    art->paintAhead(64, 64);  // never asked for: the artwork waits for it as it goes
    const Picture picture{{50, 40}, {}, art.get()};
    canvas_.picture(picture, {{0, 0}, {50, 40}});
    EXPECT_EQ(at(rasterize(canvas_), 10, 10), Color::Green);
    EXPECT_EQ(art->ofFifty, 1) << "painted ahead, and not again";

    // No painting of width 60 was begun, so the one of width 50 must not be taken and stretched in
    // its place.
    canvas_.picture(picture, {{0, 50}, {60, 40}});
    EXPECT_EQ(at(rasterize(canvas_), 10, 60), Color::Green);
    EXPECT_EQ(art->ofSixty, 1) << "another size is painted in place";
}

TEST_F(Drawing, PicturesPaintedAheadLandInTheAtlasAsThosePaintedAtTheDraw) {
    struct Counted : Artwork {
        // The count lives outside the artwork, so it can be read after the artwork has gone.
        explicit Counted(std::atomic<int>& counted) : painted(counted) {}
        ~Counted() override { endPaintingAhead(); }
        Bitmap paint(int width, int height) const override {
            ++painted;
            Bitmap bitmap(width, height);
            for (int y = 0; y < height; ++y) {
                // The shade depends on the tile's width as well as on the place, so a tile of
                // another size taken by mistake shows in the pixels.
                for (int x = 0; x < width; ++x)
                    bitmap.at(x, y) = {static_cast<uint8_t>(x * 7 + y * 13), static_cast<uint8_t>(width), 90};
            }
            return bitmap;
        }
        std::optional<Size> paintsElsewhere(int width, int height) const override {
            return Size{float(width), float(height)};
        }
        std::atomic<int>& painted;
    };
    std::atomic<int> paintedAtTheDraw = 0, paintedAhead = 0, paintedOutOfSight = 0;
    struct Shown {
        Rect box;
        Affine transform;
        bool grey = false;
    };
    const Affine twice{2, 0, 0, 2, 0, 0};
    // A quarter turn that also enlarges by 1.5, so the tile's size cannot be read off the upright
    // box of the result.
    const Affine turned{0, 1.5f, -1.5f, 0, 90, 0};
    // Upright, enlarged, greyed, turned, and sliced: each takes the size of tile that it is drawn with.
    const std::vector<Shown> shown{{{{0, 0}, {30, 20}}, {}},
                                   {{{0, 0}, {30, 20}}, twice},
                                   {{{0, 0}, {30, 20}}, twice, true},
                                   {{{0, 0}, {25, 12}}, turned},
                                   {{{40, 30}, {50, 40}}, {}}};
    const auto draw = [&](Canvas& canvas, const Picture& plain, const Picture& sliced) {
        for (size_t i = 0; i < shown.size(); ++i) {
            canvas.setState({shown[i].transform, Color::White, shown[i].grey});
            canvas.picture(i + 1 < shown.size() ? plain : sliced, shown[i].box);
            // A small picture between the others would land elsewhere if paintings were placed in
            // the order they finish rather than the order they are drawn.
            canvas.atlas().add(Bitmap(9, 5, Color::Red));
        }
    };
    // This artwork is never asked to paint ahead, so what it draws is the result to compare with.
    const Ref<Counted> atTheDraw = make<Counted>(paintedAtTheDraw);
    Canvas here(Canvas::Output::Pixels);
    here.begin(kWhole.size);
    draw(here, {{30, 20}, {}, atTheDraw.get()}, {{30, 20}, {8, 6, 8, 6}, atTheDraw.get()});
    const std::vector<Atlas::Page>& wantedPages = here.atlas().pages();

    const Ref<Counted> ahead = make<Counted>(paintedAhead);
    const Picture plain{{30, 20}, {}, ahead.get()};
    const Picture sliced{{30, 20}, {8, 6, 8, 6}, ahead.get()};
    canvas_.begin(kWhole.size);
    const int rowsBefore = canvas_.atlas().pages().front().rows;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Each is asked for twice, and a second asking must not begin a second painting; the count
        // below would show it.
        for (int twiceOver = 0; twiceOver < 2; ++twiceOver)
            Canvas::paintAhead(i + 1 < shown.size() ? plain : sliced, shown[i].box, shown[i].transform,
                               shown[i].grey);
    }
    ASSERT_EQ(canvas_.atlas().pages().front().rows, rowsBefore) << "the atlas is left as it was";
    {
        // Shifted by 120, the box starts beyond the canvas's 100. The artwork has a scope of its
        // own because its destructor ends what was begun, which makes the count read afterwards
        // final.
        const Ref<Counted> outOfSight = make<Counted>(paintedOutOfSight);
        Canvas::paintAhead({{30, 20}, {}, outOfSight.get()}, {{0, 0}, {30, 20}}, {1, 0, 0, 1, 120, 0}, false);
    }
    EXPECT_EQ(paintedOutOfSight, 0) << "what lies out of sight may never be drawn";
    // Gives the threads about five seconds to finish. A draw that came sooner might paint some
    // tiles itself, and the counts would not tell the two apart.
    for (int waited = 0; paintedAhead < paintedAtTheDraw && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(paintedAhead, paintedAtTheDraw) << "each painted once, before the draw";
    draw(canvas_, plain, sliced);
    ASSERT_EQ(canvas_.atlas().pages().size(), wantedPages.size());
    EXPECT_EQ(paintedAhead, paintedAtTheDraw) << "the draw took them and painted none again";
    for (size_t page = 0; page < wantedPages.size(); ++page) {
        const Atlas::Page& wanted = wantedPages[page];
        const Atlas::Page& placed = canvas_.atlas().pages()[page];
        EXPECT_EQ(std::pair(placed.bitmap.height, placed.rows), std::pair(wanted.bitmap.height, wanted.rows));
        EXPECT_TRUE(placed.bitmap.pixels == wanted.bitmap.pixels) << page;
    }
    EXPECT_TRUE(same(verticesOf(canvas_), verticesOf(here)));
}

/// Holds every painting thread in a job until it goes, or until a few seconds have passed, which it tells:
/// what was done meanwhile did not wait for a thread.
class HeldThreads {
public:
    // Returns only once every thread has taken its job, so whatever is asked for afterwards finds
    // none free. Each job keeps its own copy of the shared future.
    HeldThreads() {
        const unsigned threads = PaintingThreads::count();
        const std::shared_future<void> open = gate_.get_future().share();
        for (unsigned i = 0; i < threads; ++i) {
            PaintingThreads::run([this, open] {
                ++held_;
                open.wait();
            });
        }
        while (held_ < threads) std::this_thread::yield();
        watch_ = std::thread([this, gone = gone_.get_future()] {
            // Written before the gate opens, so whoever had to wait for a thread finds it true by
            // the time it goes on.
            outlasted_ = gone.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
            gate_.set_value();
        });
    }
    // The jobs and the watcher hold this object's address, so it must stay where it is.
    HeldThreads(const HeldThreads&) = delete;
    ~HeldThreads() {
        // Wakes the watcher early, which opens the gate, and then joins it, as it uses the
        // members. The jobs need no waiting for: once counted, they touch only their copy of the
        // future.
        gone_.set_value();
        watch_.join();
    }
    bool outlasted() const { return outlasted_; }

private:
    // Opened by the watcher alone, whether the time is up or the object goes, as a promise can be
    // set only once.
    std::promise<void> gate_;
    std::promise<void> gone_;
    std::atomic<unsigned> held_ = 0;
    std::atomic<bool> outlasted_ = false;
    std::thread watch_;
};

TEST(PaintingThreads, ASharedJobRunsEachPartOnceAndThoseNoThreadBeganWhereItWasAsked) {
    const auto runParts = [](size_t count) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::thread::id> where(count);
        PaintingThreads::share(count, [&](size_t part) {
            // Each part writes only its own elements, so no lock is needed. share() has to return
            // after the last part has ended, since both lists are read straight after it.
            ++runs[part];
            where[part] = std::this_thread::get_id();
        });
        const bool once = std::ranges::all_of(runs, [](const std::atomic<int>& each) { return each == 1; });
        const auto here = std::ranges::count(where, std::this_thread::get_id());
        return std::pair(once, here);
    };
    // Without parts, all_of() holds for the empty list and nothing ran here.
    EXPECT_EQ(runParts(0), std::pair(true, std::ptrdiff_t{0}));
    EXPECT_TRUE(runParts(500).first) << "with the threads free";
    if (PaintingThreads::count() == 0) GTEST_SKIP() << "no painting threads";
    const HeldThreads held;
    // No thread can be had, so the caller has to run all seven parts itself. With the threads
    // free, who runs which is open, and only the count is checked.
    EXPECT_EQ(runParts(7), std::pair(true, std::ptrdiff_t{7}));
    EXPECT_FALSE(held.outlasted()) << "the parts waited for the threads";
}

TEST(PaintingThreads, JobsAskedForFirstRunBeforeThoseWaitingAndEachKindInItsOrder) {
    const unsigned threads = PaintingThreads::count();
    if (threads == 0) GTEST_SKIP() << "no painting threads";
    // Every thread held, so that the jobs below wait; then one let go, which runs them one by one.
    std::vector<std::promise<void>> gates(threads);
    std::atomic<unsigned> held = 0;
    for (std::promise<void>& gate : gates) {
        PaintingThreads::run([&held, open = gate.get_future().share()] {
            ++held;
            open.wait();
        });
    }
    while (held < threads) std::this_thread::yield();
    std::mutex mutex;
    std::string order;
    std::promise<void> ran;
    const auto job = [&](char name) {
        return [&, name] {
            const std::lock_guard lock(mutex);
            order += name;
            // Seven jobs are given below, and the last to run tells the test that the order is
            // complete.
            if (order.size() == 7) ran.set_value();
        };
    };
    PaintingThreads::run(job('a'));
    PaintingThreads::runFirst(job('1'));
    PaintingThreads::run(job('b'));
    // Goes before a and b, which wait already, but after 1, which was asked for in the same way
    // earlier.
    PaintingThreads::runFirst(job('2'));
    PaintingThreads::run(job('c'));
    // Given to their start once they are up (a face's opening): before all that waits, letters too.
    EXPECT_TRUE(PaintingThreads::startWith({job('x'), job('y')}));
    // One thread alone does the work, so the jobs cannot overlap and the string shows the order in
    // which they were taken.
    gates.front().set_value();
    ran.get_future().wait();
    // The others are let go only now, as they would have taken jobs alongside the first and mixed
    // up the order.
    for (size_t i = 1; i < gates.size(); ++i) gates[i].set_value();
    EXPECT_EQ(order, "xy12abc");
}

TEST(PaintingThreads, JobsGivenToTheirStartRunThereAsDoThoseGivenOnceTheyAreUp) {
    const auto startAndEnd = [] {
        std::array<std::promise<std::thread::id>, 3> ran;
        const auto job = [&ran](size_t index) {
            return [&ran, index] { ran[index].set_value(std::this_thread::get_id()); };
        };
        const bool started = PaintingThreads::startWith({job(0), job(1)});
        // The first call brings the threads up and this one finds them up; both must accept their
        // jobs.
        const bool later = PaintingThreads::startWith({job(2)});
        bool elsewhere = true;
        for (std::promise<std::thread::id>& each : ran)
            elsewhere = elsewhere && each.get_future().get() != std::this_thread::get_id();
        // The result leaves as the exit code, because a failed check inside this process would not
        // reach the test that waits for it.
        std::exit(started && later && elsewhere ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    // A process of its own, whose threads are not yet started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startAndEnd(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(PaintingThreads, AThreadsFirstJobWritesAMegabyteItAllocatesWithoutATrap) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
#endif
    // As a face's opening allocates, in a process of its own, whose threads are not yet started.
    const auto allocateOnAThread = [] {
        std::promise<long> traps;
        const auto thisThreads = [] {
            rusage use{};
            // Counts the calling thread's traps only, so both readings are taken inside the job.
            getrusage(RUSAGE_THREAD, &use);
            return use.ru_minflt + use.ru_majflt;
        };
        PaintingThreads::startWith({[&] {
            const long before = thisThreads();
            // Writes every byte: on fresh memory in pages of 4 KiB that would cost 256 traps, far
            // above the 4 allowed below.
            const std::vector<char> opened(size_t{1} << 20, 1);
            // The difference is taken while the vector still lives. Looking at its last byte gives
            // the filling a use, so that it is not dropped as dead work.
            traps.set_value(thisThreads() - before + (opened.back() == 1 ? 0 : 1000));
        }});
        std::exit(traps.get_future().get() <= 4 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(allocateOnAThread(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(Drawing, PicturesPaintedOnOtherThreadsLandAsIfEachWerePaintedInPlace) {
    // Shades that differ from pixel to pixel and picture to picture, of sizes that share shelves and open
    // a page of their own, between pictures added at once.
    struct Shaded : Artwork {
        ~Shaded() override { endPaintingAhead(); }
        int bleed(int width, int /*height*/) const override { return width % 3; }
        Bitmap paint(int width, int height) const override {
            const int margin = bleed(width, height);
            Bitmap bitmap(width + 2 * margin, height + 2 * margin);
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const auto shade = static_cast<uint8_t>(x * 7 + y * 13 + width);
                    bitmap.at(x, y) = (x + y) % 5 == 0 ? Color::Clear : Color{shade, 40, 200, shade};
                }
            }
            return bitmap;
        }
        std::optional<Size> paintsElsewhere(int width, int height) const override {
            const int margin = bleed(width, height);
            // The size told here has to be that of the bitmap which paint() returns, margins
            // included: width 5 has a margin of 2 and gives 9.
            return Size{width + 2 * margin, height + 2 * margin};
        }
    };
    struct InPlace : Shaded {
        // No size means that the tile is painted in place, which makes the result to compare with.
        std::optional<Size> paintsElsewhere(int /*width*/, int /*height*/) const override { return {}; }
    };
    const auto fill = [](Atlas& atlas, Artwork& art) {
        std::vector<Region> regions;
        for (int i = 0; i < 40; ++i) {
            // The product is taken before the remainder: i = 6 gives 5 + 102 % 90 = 17. The sides
            // stay below 95 and go up and down, so tall and low pictures mix.
            const int side = 5 + i * 17 % 90;
            regions.push_back(art.tile(atlas, side, side / 2 + 3, i % 4 == 0).region);
            if (i % 7 == 0) regions.push_back(atlas.add(Bitmap(9, 9, Color::Red)));
        }
        regions.push_back(art.tile(atlas, 900, 40, false).region);
        return regions;
    };
    // With the threads free, and with every thread held: then the reader of the pages paints each picture
    // itself, in its turn, without waiting for a thread, as a busy machine may not run one soon.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "every thread held" : "threads free");
        const Ref<Shaded> elsewhere = make<Shaded>();
        const Ref<InPlace> inPlace = make<InPlace>();
        // Declared after the artworks and so destroyed before them: the threads are let go before
        // an artwork's destructor ends its paintings.
        std::optional<HeldThreads> holding;
        if (held) holding.emplace();
        Atlas threads(true), here(true);
        const std::vector<Region> placed = fill(threads, *elsewhere);
        const std::vector<Region> wanted = fill(here, *inPlace);
        ASSERT_EQ(placed.size(), wanted.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            // Places must follow the order of the calls, not the order in which the threads
            // finish.
            EXPECT_EQ(std::tie(placed[i].page, placed[i].u0, placed[i].v0, placed[i].u1, placed[i].v1),
                      std::tie(wanted[i].page, wanted[i].u0, wanted[i].v0, wanted[i].u1, wanted[i].v1))
                << i;
        }
        ASSERT_EQ(threads.pages().size(), 2u);
        // Asked only after pages(), the call that needs the pixels and could have waited for a
        // thread.
        if (holding) EXPECT_FALSE(holding->outlasted()) << "the pages waited for the threads";
        for (size_t page = 0; page < here.pages().size(); ++page) {
            EXPECT_EQ(threads.pages()[page].bitmap.height, here.pages()[page].bitmap.height);
            EXPECT_TRUE(threads.pages()[page].bitmap.pixels == here.pages()[page].bitmap.pixels) << page;
            // The span of changed rows must agree too, though the pixels may have been painted in
            // another order.
            EXPECT_EQ(std::pair(threads.pages()[page].changed.top, threads.pages()[page].changed.bottom),
                      std::pair(here.pages()[page].changed.top, here.pages()[page].changed.bottom));
        }
    }
}
}  // namespace
