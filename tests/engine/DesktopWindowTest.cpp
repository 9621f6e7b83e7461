#include "engine/window/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "engine/widgets/EditBox.h"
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

}  // namespace
