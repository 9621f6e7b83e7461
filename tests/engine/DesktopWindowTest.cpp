/*
 * Checks how frames reach a desktop window and how input comes back from it, on SDL's dummy video
 * driver so that no display is needed. The loop tests queue events or scene timers around a
 * DesktopWindow and call run(), which a timer brings to an end through the Director. The presenter
 * tests fill a Canvas by hand and pass it to a Presenter. Where drawing matters, a test plants a
 * foreign pixel in the window's surface and reads it back later: if it survived, nothing was drawn
 * over it. The driver and the software renderer have to be chosen before the window is made.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "engine/render/Rasterizer.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/EditBox.h"
#include "engine/window/Presenter.h"
#include "engine/window/ScreenFit.h"

namespace {

// Finds a window that the test holds no pointer to by trying SDL's ids, which count up from 1. The
// comparison is by content, since the title is a string_view; with no match the result is null.
SDL_Window* windowTitled(std::string_view title) {
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window && SDL_GetWindowTitle(window) == title) return window;
    }
    return nullptr;
}

// The pitch is in bytes and a pixel is taken to be 32 bits, hence the division by 4: with a pitch
// of 256, pixel (10, 10) is element 10 * 256 / 4 + 10 = 650. Rows count from the top. Alpha keeps
// Color's default, as SDL_GetRGB fills only the other three.
Color pixelOf(SDL_Window* window, int x, int y) {
    const SDL_Surface* shown = SDL_GetWindowSurface(window);
    Color pixel;
    SDL_GetRGB(static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format, &pixel.r,
               &pixel.g, &pixel.b);
    return pixel;
}

// Changes the surface's memory alone and tells no presenter, so the pixel stays until something
// draws over it.
void paint(SDL_Window* window, int x, int y, Color color) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    static_cast<uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] =
        SDL_MapRGB(shown->format, color.r, color.g, color.b);
}

TEST(ScreenFitting, KeepsTheHeightUnlessTheScreenIsSquarish) {
    EXPECT_EQ(ScreenFit::of(2272, 1280).visibleSize, Size(1136, 640));
    EXPECT_EQ(ScreenFit::of(2272, 1280).pixelsPerPoint, 2);
    // At 4:3 the width is held at 960 and the height grows instead: 768 * 960 / 1024 = 720.
    EXPECT_EQ(ScreenFit::of(1024, 768).visibleSize, Size(960, 720));
    // These two pin the switch: a ratio of 1.34 still holds the width, 1.341 already holds the
    // height.
    EXPECT_EQ(ScreenFit::of(1340, 1000).visibleSize.width, 960);
    EXPECT_EQ(ScreenFit::of(1341, 1000).visibleSize.height, 640);
}

TEST(DesktopWindowLoop, BringsClicksTextAndPasteToTheFittedScene) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Runtime runtime;
    DesktopWindow window("test", {568, 320});
    const auto scene = make<Node>();
    auto& box = scene->add<EditBox>(Size{200, 40});
    // The window of 568 by 320 shows 1136 by 640 points, two for each pixel. The click at (500,
    // 20) from the top left is therefore (1000, 640 - 40) = (1000, 600) in the scene, whose y goes
    // up.
    box.setPosition({1000, 600});
    Director::getInstance().replaceScene(scene);
    runtime.step();
    // Without this run() would not return; the events below are already queued when it starts.
    scene->after(0.05, [] { Director::getInstance().end(); });

    SDL_SetClipboardText("中客");
    // SDL_Event is a union whose members all begin with the type, so filling one member is enough
    // to identify the event. The order matters: the click must reach the box before the text and
    // the paste, and the text comes before the pasted characters in the result.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED,
                    .x = 500,
                    .y = 20}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 500, .y = 20}},
        {.text = {.type = SDL_TEXTINPUT, .text = "云"}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}}};
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    window.run();

    EXPECT_EQ(box.getText(), "云中客");
    EXPECT_TRUE(SDL_IsTextInputActive());
}

TEST(DesktopWindowLoop, DrawsTheWholeFrameAgainOnceTheWindowWasUncovered) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Runtime runtime;
    DesktopWindow window("uncovered", {64, 64});
    const auto scene = make<Node>();
    Director::getInstance().replaceScene(scene);
    // What covered the window is left in its pixels; the frame itself never changes.
    scene->after(0.05, [] {
        SDL_Window* shown = windowTitled("uncovered");
        paint(shown, 10, 10, Color::Red);
        paint(shown, 20, 20, Color::Red);
        SDL_Event uncovered{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
        SDL_PushEvent(&uncovered);
    });
    // By now the exposed event has been handled: black at (10, 10) shows that the empty scene was
    // drawn over the red.
    scene->after(0.1, [] {
        SDL_Window* shown = windowTitled("uncovered");
        EXPECT_EQ(pixelOf(shown, 10, 10), Color::Black);
        // Planted again after that redraw, with no event this time, so it must still be there when
        // the loop ends.
        paint(shown, 20, 20, Color::Red);
    });
    scene->after(0.15, [] { Director::getInstance().end(); });
    window.run();
    EXPECT_EQ(pixelOf(windowTitled("uncovered"), 20, 20), Color::Red) << "an unchanged frame was shown again";
}

/// A small window drawn in software, as the presenter's tests need.
class Presenting : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
        ASSERT_NE(window, nullptr);
    }

    // GoogleTest calls this even when SetUp failed, so the window may be null. A test's own
    // Presenter is a local of its body and is gone before the window is destroyed.
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
};

TEST_F(Presenting, AFrameIsShownOnlyWhenItChangedAndThenOnlyWhereItChanged) {
    Runtime runtime;
    Presenter presenter(window);
    Canvas canvas(Canvas::Output::Pixels);
    const Picture& button = *Theme::getInstance().picture("button/primary");
    const auto draw = [&](float markAt) {
        canvas.begin({64, 64});
        canvas.picture(button, {{8, 8}, {48, 48}});
        // The mark is translucent and lies over the button, so redrawing its part has to bring
        // back the button beneath it as well.
        canvas.fill({{markAt, markAt}, {6, 6}}, Color::Green.withAlpha(160));
    };
    const auto everyPixel = [&] {
        std::vector<Color> pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) pixels.push_back(pixelOf(window, x, y));
        }
        return pixels;
    };

    draw(4);
    EXPECT_TRUE(presenter.present(canvas));
    draw(4);
    EXPECT_FALSE(presenter.present(canvas));

    // The mark moves from 4..10 to 30..36 on both axes, so even one box around both places stays
    // clear of this pixel.
    paint(window, 60, 2, Color::Red);  // far from the mark
    draw(30);
    EXPECT_TRUE(presenter.present(canvas));
    EXPECT_EQ(pixelOf(window, 60, 2), Color::Red) << "drawn beyond what changed";
    // Puts back the background, or the red would count as a difference from the whole frame below.
    paint(window, 60, 2, Color::Black);
    const std::vector<Color> changed = everyPixel();
    // The next frame is the same as the last, and would otherwise not be shown at all.
    presenter.showWholeAgain();
    draw(30);
    EXPECT_TRUE(presenter.present(canvas));
    // Not a shade apart: the button's middle, scaled from its picture and cut by the mark's part, is sampled
    // as the whole frame samples it.
    const std::vector<Color> whole = everyPixel();
    int unlike = 0;
    for (size_t at = 0; at < whole.size(); ++at) unlike += changed[at] != whole[at];
    EXPECT_EQ(unlike, 0) << "drawing only what changed differs from drawing it all";
}

TEST_F(Presenting, APageThatNoFrameDrawsFromGivesItsTextureUpUntilOneDoesAgain) {
    Runtime runtime;
    Presenter presenter(window);
    Canvas canvas(Canvas::Output::Pixels);
    const Picture& backdrop = *Theme::getInstance().picture("startup/backdrop");
    // So wide that it has a page to itself.
    const Rect wide{{-400, 8}, {800, 48}};
    const auto draw = [&](bool withWide, float markAt) {
        canvas.begin({64, 64});
        if (withWide) canvas.picture(backdrop, wide);
        canvas.fill({{markAt, 2}, {4, 4}}, Color::Green);
    };

    draw(true, 2);
    presenter.present(canvas);
    // Stops the test here if there is no second page, as the next line indexes it.
    ASSERT_EQ(canvas.atlas().pages().size(), 2u);
    const Atlas::Page& own = canvas.atlas().pages()[1];
    const int64_t withOwn = presenter.texturePixels();
    for (int frame = 0; frame < 100; ++frame) {
        // The mark alternates between 2 and 3, so that each frame differs from the one before and
        // is really presented.
        draw(false, 2 + frame % 2);
        presenter.present(canvas);
    }
    EXPECT_EQ(presenter.texturePixels(), withOwn - int64_t{own.width} * own.height);

    draw(true, 2);
    EXPECT_TRUE(presenter.present(canvas));
    EXPECT_EQ(presenter.texturePixels(), withOwn);
    // The rasterizer draws the same canvas without SDL and serves as the reference; each channel
    // may differ by up to 8, as the two need not round or sample alike.
    const Bitmap expected = rasterize(canvas);
    for (const auto& [x, y] : {std::pair{20, 20}, {32, 40}, {50, 30}}) {
        const Color pixel = pixelOf(window, x, y), wanted = expected.at(x, y);
        EXPECT_LE(std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                            std::abs(pixel.b - wanted.b)}),
                  8)
            << x << " " << y;
    }
}

TEST_F(Presenting, ShowsPicturesFromAnyRowOfAPageAsItFills) {
    Runtime runtime;
    Presenter presenter(window);
    Canvas canvas(Canvas::Output::Pixels);
    const Picture& button = *Theme::getInstance().picture("button/primary");
    // The first frame's texture holds only what its page reached, and each later frame's picture lies below
    // the rows that the texture held; a texture is never more than twice what its page reached each way.
    // Each stretches the coordinates of the page, and every picture must still show whole.
    for (const int filler : {0, 12, 24}) {
        for (int row = 0; row < filler; ++row) canvas.atlas().add(Bitmap(600, 100, Color::Green));
        canvas.begin({64, 64});
        // The picture narrows from 48 to 36 to 24 points, so each frame also differs from the one
        // before.
        canvas.picture(button, {{8, 8}, {48 - filler, 48}});
        presenter.present(canvas);
        const Atlas::Page& page = canvas.atlas().pages().front();
        const int64_t reached = int64_t{page.columns} * page.bitmap.height;
        if (filler == 0) EXPECT_EQ(presenter.texturePixels(), reached);
        // Twice the reach in width and twice in height makes at most four times the area.
        EXPECT_LE(presenter.texturePixels(), 4 * reached) << filler;

        const Bitmap expected = rasterize(canvas);
        const SDL_Surface* shown = SDL_GetWindowSurface(window);
        for (const auto& [x, y] : {std::pair{20, 20}, {32, 40}, {16, 50}}) {
            Color pixel;
            SDL_GetRGB(static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format,
                       &pixel.r, &pixel.g, &pixel.b);
            const Color wanted = expected.at(x, y);
            EXPECT_LE(std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                                std::abs(pixel.b - wanted.b)}),
                      8)
                << filler << " at " << x << " " << y;
        }
    }
}

}  // namespace
