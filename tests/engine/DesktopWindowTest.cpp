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

TEST(ScreenFitting, KeepsTheHeightUnlessTheScreenIsSquarish) {
    EXPECT_EQ(ScreenFit::of(2272, 1280).visibleSize, Size(1136, 640));
    EXPECT_EQ(ScreenFit::of(2272, 1280).pixelsPerPoint, 2);
    EXPECT_EQ(ScreenFit::of(1024, 768).visibleSize, Size(960, 720));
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
    box.setPosition({1000, 600});
    Director::getInstance().replaceScene(scene);
    runtime.step();
    scene->after(0.05, [] { Director::getInstance().end(); });

    SDL_SetClipboardText("中客");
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

TEST(Presenting, ShowsPicturesFromAnyRowOfAPageAsItFills) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
    {
        Runtime runtime;
        Presenter presenter(window);
        Canvas canvas(Canvas::Output::Pixels);
        const Picture& button = *Theme::getInstance().picture("button/primary");
        // The first frame's texture is shorter than the page, and the second frame's picture lies below the
        // rows that it held.
        for (const int filler : {0, 12}) {
            for (int row = 0; row < filler; ++row) canvas.atlas().add(Bitmap(600, 100, Color::Green));
            canvas.begin({64, 64});
            canvas.picture(button, {{8, 8}, {48 - filler, 48}});
            presenter.present(canvas);

            const Bitmap expected = rasterize(canvas);
            const SDL_Surface* shown = SDL_GetWindowSurface(window);
            for (const auto& [x, y] : {std::pair{20, 20}, {32, 40}, {16, 50}}) {
                Color pixel;
                SDL_GetRGB(static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x],
                           shown->format, &pixel.r, &pixel.g, &pixel.b);
                const Color wanted = expected.at(x, y);
                EXPECT_LE(std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                                    std::abs(pixel.b - wanted.b)}),
                          8)
                    << filler << " at " << x << " " << y;
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
