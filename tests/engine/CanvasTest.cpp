#include "engine/render/Canvas.h"

#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "engine/render/OffScreen.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"

namespace {

constexpr Rect kWhole{{}, {100, 100}};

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
    canvas_.setState({Affine{0, 1, -1, 0, 100, 0}});
    canvas_.fill(kWhole, Color::Blue);
    canvas_.popClip();
    canvas_.popClip();

    const Bitmap frame = rasterize(canvas_);
    EXPECT_EQ(at(frame, 49, 59), Color::Red);
    EXPECT_EQ(at(frame, 49, 60), Color::Blue);
    EXPECT_EQ(at(frame, 50, 80), Color::Black);
    EXPECT_EQ(canvas_.drawCalls(), 1);
}

TEST_F(Drawing, AStretchedTranslucentPictureHasNoSeams) {
    canvas_.setState({{}, Color::White.withAlpha(128)});
    canvas_.picture(picture("white"), kWhole);
    const Bitmap frame = rasterize(canvas_);
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color{128, 128, 128}), 100 * 100);
}

TEST_F(Drawing, PartsAndSectorsShowTheirShare) {
    canvas_.picturePart(picture("white"), kWhole, {{}, {0.3, 0.2}}, Color::Red);
    canvas_.pictureSector(picture("white"), kWhole, 0, 0.25, Color::Green);
    const Bitmap frame = rasterize(canvas_);
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color::Red), 30 * 20);
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color::Green), 50 * 50);
    EXPECT_EQ(at(frame, 0, 0), Color::Red);
    EXPECT_EQ(at(frame, 99, 99), Color::Green);
}

TEST_F(Drawing, GreyTakesThePicturesColourToo) {
    canvas_.setState({.grey = true});
    canvas_.picture(picture("button/primary"), kWhole);
    const Color middle = at(rasterize(canvas_), 50, 50);
    EXPECT_TRUE(middle.r > 0 && middle.r == middle.g && middle.g == middle.b);
}

TEST_F(Drawing, APictureOfEverChangingSizeDoesNotFillTheAtlas) {
    Canvas blind;
    for (int side = 20; side < 600; ++side) blind.picture(picture("glow"), {{}, {side, side}});
    EXPECT_LE(blind.atlas().pages().size(), 2u);
}

TEST(Atlas, NoPictureOverhangsTheFootOfAPage) {
    Atlas atlas(false);
    // Shelves of 8 rows leave 4 at the foot: room for the low picture, but not for the other.
    for (int row = 0; row < 255 * 3; ++row) atlas.reserve(680, 6);
    atlas.reserve(10, 2);
    EXPECT_LE(atlas.reserve(10, 6).v1, 1.f);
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
        return static_cast<double>(std::count(frame.pixels.begin(), frame.pixels.end(), color)) /
               (scale * scale);
    };

    screen.drawToNothing();
    EXPECT_NEAR(area(1, label.getTextColor()), 16 * 16, 40);
    label.setLetterColor(0, 1, Color::Red);
    EXPECT_NEAR(area(1, Color::Red), 16 * 16, 40);
    EXPECT_NEAR(area(3, Color::Red), 16 * 16, 20);
}

}  // namespace
