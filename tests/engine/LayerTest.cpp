#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <tuple>

#include "base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/render/Artwork.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/window/Presenter.h"

// Weak, since the release build has no sanitizer.
extern "C" [[gnu::weak]] void __lsan_disable();  // NOLINT
extern "C" [[gnu::weak]] void __lsan_enable();   // NOLINT

namespace {

constexpr Size kScreen{320, 240};
/// Of 255: a pixel under three translucent quads is blended three times, each of which may round a level
/// apart, and a layer is laid over it once more.
constexpr int kRounding = 4;

struct Shown {
    std::vector<Color> pixels;

    /// How many pixels differ by more than `rounding`.
    int unlike(const Shown& other, int rounding = kRounding) const {
        int count = 0;
        for (size_t at = 0; at < pixels.size(); ++at) {
            const Color a = pixels[at], b = other.pixels[at];
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            count += difference > rounding;
        }
        return count;
    }
};

Shown pixelsOf(SDL_Window* window) {
    Shown shown{std::vector<Color>(size_t(kScreen.width * kScreen.height))};
    SDL_RenderReadPixels(SDL_GetRenderer(window), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                         int(kScreen.width) * 4);
    return shown;
}

/// Painted smaller than it is shown, so that its copy is scaled.
struct SmallPicture : Artwork {
    Color color = Color::rgb(0x40c080);
    ~SmallPicture() override { endPaintingAhead(); }
    Bitmap paint(int /*width*/, int /*height*/) const override {
        Bitmap bitmap(6, 6, color);
        bitmap.at(2, 3) = Color::rgb(0xffffff);
        return bitmap;
    }
};

/// Draws a scene with one renderer into two windows that show nothing: one presenter keeps layers, and the
/// other draws every quad at every frame.
class Layers : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const bool software = std::string_view(GetParam()) == "software";
        // The driver that shows nothing has no OpenGL; the one that draws off the screen has, and the
        // graphics library that it loads keeps some memory for good.
        SDL_setenv("SDL_VIDEODRIVER", software ? "dummy" : "offscreen", true);
        if (!software && __lsan_disable) {
            __lsan_disable();
            leaksUnchecked = true;
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        const Uint32 flags = software ? 0 : SDL_WINDOW_OPENGL;
        for (SDL_Window*& window : {std::ref(going), std::ref(fresh)}) {
            window = SDL_CreateWindow("layers", 0, 0, int(kScreen.width), int(kScreen.height), flags);
            ASSERT_NE(window, nullptr) << SDL_GetError();
        }
        try {
            presenter.emplace(going);
            everyQuad.emplace(fresh, Presenter::Layers::None);
        } catch (const std::exception&) {
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(SDL_GetRenderer(going), &info);
        if (std::string_view(info.name) != GetParam())
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        Director::getInstance().setVisibleSize(kScreen);
        Director::getInstance().replaceScene(root);
    }

    void TearDown() override {
        presenter.reset();
        everyQuad.reset();
        for (SDL_Window* window : {going, fresh}) {
            if (window) SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (leaksUnchecked) __lsan_enable();
    }

    /// Draws a frame in both windows; the number of pixels in which they differ by more than `rounding`.
    int frame(int rounding = kRounding) {
        runtime.step();
        canvas.begin(kScreen);
        Director::getInstance().draw(canvas);
        // Both take what the frame painted into the atlas.
        std::vector<Atlas::Page::Band> painted;
        for (const Atlas::Page& page : canvas.atlas().pages()) painted.push_back(page.changed);
        presenter->render(canvas);
        for (size_t page = 0; page < painted.size(); ++page)
            canvas.atlas().pages()[page].changed = painted[page];
        const Shown shown = pixelsOf(going);
        presenter->swap();
        // Drawn whole, where a window that keeps its pixels would draw only the changed parts again.
        everyQuad->showWholeAgain();
        everyQuad->render(canvas);
        const int unlike = shown.unlike(pixelsOf(fresh), rounding);
        everyQuad->swap();
        return unlike;
    }

    /// Draws a frame in the window that keeps layers alone; what it shows.
    Shown goingFrame() {
        runtime.step();
        canvas.begin(kScreen);
        Director::getInstance().draw(canvas);
        presenter->render(canvas);
        const Shown shown = pixelsOf(going);
        presenter->swap();
        return shown;
    }

    /// Shows `art` over a box off the pixel grid, under a panel over a part of it whose colour each call of
    /// what it returns changes: the changed part's edge cuts the picture's copy.
    std::function<void()> cutAtEachChange(Artwork& art) {
        struct Shows : Node {
            Picture picture;
            void draw(Canvas& canvas) const override { canvas.picture(picture, {{40.3f, 60.6f}, {70, 50}}); }
        };
        root->add<Shows>().picture = {{70, 50}, {}, &art};
        auto& over = root->add<Panel>(Size{20, 90});
        over.setAnchorPoint({});
        over.setPosition({90, 40});
        return [&over, step = 0]() mutable {
            over.setBackgroundColor(Color::rgb(0x2060a0 + 0x100800 * (++step % 4)).withAlpha(160));
        };
    }

    Runtime runtime;
    Ref<Node> root = make<Node>();
    Canvas canvas{Canvas::Output::Pixels};
    SDL_Window* going = nullptr;
    SDL_Window* fresh = nullptr;
    std::optional<Presenter> presenter;
    std::optional<Presenter> everyQuad;
    bool leaksUnchecked = false;
};

TEST_P(Layers, ARunThatMovesUnchangedShowsAsItsQuadsDrawnAnewAndIsDroppedOnceItChanges) {
    struct Dialog {
        Node* box;
        Label* label;
        Node* cell;
        Sprite* mark;
    };
    using Change = std::function<void(Dialog&)>;
    const auto by = [](Vec2 step) {
        return [step](Dialog& d) { d.box->setPosition(d.box->getPosition() + step); };
    };
    struct Case {
        const char* name;
        Change change;
        int layers;  // after the change's frame, and after the next that moves it
    };
    const Case cases[] = {
        {"moves on", by({1, -1}), 1},
        {"stands while something else changes", [](Dialog& d) { d.mark->setColor(Color::Red); }, 1},
        {"a label within changes", [](Dialog& d) { d.label->setString("变了"); }, 0},
        {"a label within changes as it moves",
         [&](Dialog& d) {
             by({2, 0})(d);
             d.label->setString("变了");
         },
         0},
        {"moves partly off the screen",
         [](Dialog& d) {
             d.box->setPosition({-60, 40});
         },
         0},
        {"a cell is hidden", [](Dialog& d) { d.cell->setVisible(false); }, 0},
        {"it is hidden", [](Dialog& d) { d.box->setVisible(false); }, 0},
        {"moves by part of a point", by({0.5f, 0}), 0},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        root->removeAllChildren();
        presenter.reset();
        presenter.emplace(going);
        everyQuad.reset();
        everyQuad.emplace(fresh, Presenter::Layers::None);
        auto& backdrop = root->add<Panel>(kScreen);
        backdrop.setPicture("startup/backdrop");
        Dialog dialog{};
        dialog.mark = &root->add<Sprite>("red-dot");
        dialog.mark->setPosition({300, 220});
        dialog.box = &root->add<Node>();
        dialog.box->setContentSize({200, 150});
        dialog.box->setPosition({40, 40});
        auto& shade = dialog.box->add<Panel>(Size{200, 150});
        shade.setAnchorPoint({});
        shade.setBackgroundColor(Color::rgb(0x203040).withAlpha(200));
        // Cells that overlap, half seen through, with text whose edges blend.
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 12; ++column) {
                auto& cell = dialog.box->add<Panel>(Size{20, 18});
                cell.setPosition({12 + column * 16.f, 12 + row * 13.f});
                cell.setBackgroundColor(Color::rgb(0x80a0ff - row * 0x100810).withAlpha(90 + column * 12));
                auto& text = cell.add<Label>("云", 12);
                text.setPosition({10, 9});
                text.setTextColor(Color::rgb(0xffe0a0).withAlpha(230));
                dialog.cell = &cell;
                dialog.label = &text;
            }
        }
        EXPECT_EQ(frame(), 0);
        // Moved twice, it is drawn into a layer of its own.
        by({1, 0})(dialog);
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(presenter->layerCount(), 0);
        by({0, 1})(dialog);
        EXPECT_EQ(frame(), 0);
        ASSERT_EQ(presenter->layerCount(), 1);

        each.change(dialog);
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(presenter->layerCount(), each.layers);
        by({-1, 0})(dialog);
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(presenter->layerCount(), each.layers);
    }
}

TEST_P(Layers, AScrolledListShowsAsItsQuadsDrawnAnew) {
    auto& backdrop = root->add<Panel>(kScreen);
    backdrop.setPicture("startup/backdrop");
    auto& list = root->add<ScrollView>(Size{200, 200});
    list.setPosition({20, 20});
    for (int row = 0; row < 60; ++row) {
        auto& line = list.add<Panel>(Size{180, 24});
        line.setBackgroundColor(Color::rgb(0x305070).withAlpha(row % 2 ? 120 : 200));
        for (int word = 0; word < 4; ++word)
            line.add<Label>("第" + std::to_string(row), 14).setPosition({20 + word * 44.f, 12});
    }
    list.arrangeInColumn(2);
    EXPECT_EQ(frame(), 0);
    int layered = 0;
    for (int step = 1; step <= 40; ++step) {
        SCOPED_TRACE(step);
        list.scrollTo({0, step * 7.f});
        EXPECT_EQ(frame(), 0);
        layered += presenter->layerCount() > 0;
    }
    EXPECT_GT(layered, 0) << "the list never scrolled as a layer";
}

TEST_P(Layers, ChangesFarApartAroundQuadsAddedInTheMiddleShowAsTheFrameDrawnAnew) {
    auto& backdrop = root->add<Panel>(kScreen);
    backdrop.setPicture("startup/backdrop");
    auto& corner = root->add<Label>("0", 14);
    corner.setPosition({20, 225});
    // Cells that overlap, half seen through, under text drawn after them: each added or taken out shifts
    // all the quads after it.
    Node& middle = root->add<Node>();
    Node& words = root->add<Node>();
    for (int word = 0; word < 24; ++word) {
        auto& text = words.add<Label>("云中", 16);
        text.setPosition({30 + word % 6 * 50.f, 40 + word / 6 * 45.f});
        text.setTextColor(Color::rgb(0xffe0a0).withAlpha(200));
    }
    auto& far = root->add<Label>("0", 14);
    far.setPosition({290, 15});
    EXPECT_EQ(frame(), 0);
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        corner.setString(std::to_string(step * 7));
        far.setString(std::to_string(step * 130));
        if (step % 4 == 0) {
            middle.getChildren().front()->removeFromParent();
        } else {
            auto& cell = middle.add<Panel>(Size{50, 40});
            cell.setPosition({60 + step * 17.f, 90 + step % 3 * 20.f});
            cell.setBackgroundColor(Color::rgb(0x80a0ff - step * 0x100810).withAlpha(90 + step * 10));
        }
        EXPECT_EQ(frame(), 0);
    }
}

TEST_P(Layers, ChangesThatCrossAtACornerShowAsTheFrameDrawnAnew) {
    // Two bars that cross change each step: each is drawn again about itself, and where they cross, twice.
    auto& backdrop = root->add<Panel>(kScreen);
    backdrop.setPicture("startup/backdrop");
    auto& along = root->add<Panel>(Size{260, 24});
    along.setPosition({20, 180});
    auto& down = root->add<Panel>(Size{24, 200});
    down.setPosition({250, 10});
    auto& crossing = root->add<Label>("0", 14);
    crossing.setPosition({262, 192});
    EXPECT_EQ(frame(), 0);
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        along.setBackgroundColor(Color::rgb(0x80a0ff - step * 0x100810).withAlpha(90 + step * 20));
        down.setBackgroundColor(Color::rgb(0xffa080 - step * 0x081010).withAlpha(200 - step * 20));
        crossing.setString(std::to_string(step * 7));
        EXPECT_EQ(frame(), 0);
    }
}

TEST_P(Layers, PicturesStillBeingPaintedWhenTheWindowTakesTheFrameAreShownWhole) {
    // Painted slowly on a painting thread, so that the window makes its textures before they are in.
    struct Slow : Artwork {
        ~Slow() override { endPaintingAhead(); }
        Bitmap paint(int width, int height) const override {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Bitmap bitmap(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    bitmap.at(x, y) = {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3 + 40), 200};
            }
            return bitmap;
        }
        std::optional<Size> paintsElsewhere(int width, int height) const override {
            return Size{float(width), float(height)};
        }
    };
    struct Pictures : Node {
        std::vector<Picture> shown;
        void draw(Canvas& canvas) const override {
            for (size_t i = 0; i < shown.size(); ++i)
                canvas.picture(shown[i], {{10 + float(i % 4) * 75, 10 + float(i / 4) * 110}, shown[i].size});
        }
    };
    const Ref<Slow> art = make<Slow>();
    auto& pictures = root->add<Pictures>();
    // Of heights that open shelves of their own, down to the lowest rows that the page reaches.
    for (int i = 0; i < 8; ++i)
        pictures.shown.push_back({{40.f + float(i) * 4, 30.f + float(i) * 9}, {}, art.get()});
    const Shown shown = goingFrame();
    // The other window takes the frame once every picture is in.
    everyQuad->render(canvas);
    EXPECT_EQ(shown.unlike(pixelsOf(fresh)), 0);
    everyQuad->swap();
    // The middle of the last picture, the lowest in the page: 68 by 93 points, its top 213 points up.
    const Color middle = shown.pixels[size_t(240 - 213 + 46) * size_t(kScreen.width) + 10 + 3 * 75 + 34];
    EXPECT_EQ(std::tuple(middle.r, middle.g, middle.b), std::tuple(170, 178, 200));
}

TEST_P(Layers, APageThatGrowsShowsWhatAWindowThatFirstTakesItGrownShows) {
    struct Pattern : Artwork {
        Bitmap paint(int width, int height) const override {
            Bitmap bitmap(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    bitmap.at(x, y) = {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 5),
                                       static_cast<uint8_t>(x * 3 + y * 2), 150};
                }
            }
            return bitmap;
        }
    };
    struct Pictures : Node {
        std::vector<Picture> shown;
        void draw(Canvas& canvas) const override {
            for (size_t i = 0; i < shown.size(); ++i)
                canvas.picture(shown[i], {{float(i % 5) * 45, float(i % 4) * 35}, shown[i].size});
            canvas.redrawNextFrame();
        }
    };
    const Ref<Pattern> art = make<Pattern>();
    auto& pictures = root->add<Pictures>();
    // A tile for each size, a few more each frame: the page grows across under rows that the window holds,
    // and the window makes its texture larger. A window that takes the page for the first time makes its
    // texture at once as large as the page reaches.
    std::set<int> widths;
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        for (int n = step * 4; n < step * 4 + 4; ++n)
            pictures.shown.push_back({{60.f + float(n * 13 % 80), 50.f + float(n * 29 % 90)}, {}, art.get()});
        const Shown shown = goingFrame();
        everyQuad.reset();
        everyQuad.emplace(fresh, Presenter::Layers::None);
        everyQuad->render(canvas);
        EXPECT_EQ(shown.unlike(pixelsOf(fresh)), 0);
        everyQuad->swap();
        widths.insert(canvas.atlas().pages().front().bitmap.width);
    }
    EXPECT_GE(widths.size(), 3u);
}

TEST_P(Layers, UprightQuadsHandedOverAsCopiesShowAsTheirTriangles) {
    if (std::string_view(GetParam()) != "software") GTEST_SKIP() << "only a software renderer makes copies";
    everyQuad.reset();
    everyQuad.emplace(fresh, Presenter::Layers::Kept, Presenter::Copies::None);
    auto& backdrop = root->add<Panel>(kScreen);
    backdrop.setPicture("startup/backdrop");
    // Pictures at parts of a pixel, enlarged, shrunk, tinted, seen through, mirrored and turned; boxes of one
    // colour, thinner than a pixel; letters; lights that change every frame, some of them turned.
    auto& dot = root->add<Sprite>("red-dot");
    dot.setPosition({30.3f, 200.6f});
    auto& large = root->add<Sprite>("red-dot");
    large.setPosition({70.5f, 190});
    large.setScale(2.37f, 1.6f);
    large.setColor(Color::rgb(0x80ff40).withAlpha(170));
    auto& small = root->add<Sprite>("red-dot");
    small.setPosition({110, 200.25f});
    small.setScale(0.61f);
    auto& mirrored = root->add<Sprite>("red-dot");
    mirrored.setPosition({140, 200});
    mirrored.setScale(1.5f);
    mirrored.setFlipped(true, true);
    auto& turned = root->add<Sprite>("red-dot");
    turned.setPosition({170, 200});
    turned.setScale(1.8f);
    auto& thin = root->add<Panel>(Size{0.4f, 60});
    thin.setPosition({200.7f, 150});
    thin.setBackgroundColor(Color::rgb(0xffe0a0).withAlpha(200));
    auto& text = root->add<Label>("云中客 12:30", 15);
    text.setPosition({230.4f, 210.5f});
    text.setTextColor(Color::rgb(0xffe0a0).withAlpha(220));
    root->addChild(parseLayout(R"(<node>
  <effect file="effect/orbit" size="56 56" at="60 100"/>
  <effect file="effect/border" size="70 50" at="150 100"/>
  <effect file="effect/orbit" size="40 40" at="240 100" rotation="30" opacity="128"/>
  <drawing kind="glow sparkle" extent="60 60" at="280 40"/>
</node>)"));
    // A run of pictures at parts of a pixel that moves, shown from a layer once it moved twice.
    auto& run = root->add<Node>();
    for (int i = 0; i < 160; ++i) {
        auto& each = run.add<Sprite>("red-dot");
        each.setPosition({10.3f + float(i % 20) * 14.7f, 20.6f + float(i / 20) * 9.1f});
        each.setScale(0.5f + float(i % 7) * 0.1f);
    }
    // Drawn whole, then again only where the lights, the turned picture and the letters change: the parts'
    // edges cut the enlarged and shrunk dots of the run, which must show as the whole frame samples them.
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        turned.setRotation(static_cast<float>(step) * 17);
        text.setString("云中客 12:" + std::to_string(30 + step));
        if (step > 6) run.setPosition(run.getPosition() + Vec2{1, 0});
        EXPECT_EQ(frame(0), 0);
    }
    EXPECT_EQ(presenter->layerCount(), 1);
}

TEST_P(Layers, CopiesKeptFromFrameToFrameShowAsDrawnAnewWhereAPartsEdgePassesThem) {
    if (std::string_view(GetParam()) != "software") GTEST_SKIP() << "only a software renderer makes copies";
    auto& backdrop = root->add<Panel>(kScreen);
    backdrop.setPicture("startup/backdrop");
    // Cells taken out and put back before the dots each frame, far from them: the dots' quads keep their
    // look but not their turn.
    Node& before = root->add<Node>();
    // Dots at parts of a pixel, shown larger, smaller and tinted, unchanged from frame to frame.
    for (int i = 0; i < 60; ++i) {
        auto& dot = root->add<Sprite>("red-dot");
        dot.setPosition({12.37f + float(i % 12) * 23.3f, 20.6f + float(i / 12) * 21.45f});
        dot.setScale(0.6f + float(i % 5) * 0.33f, 0.7f + float(i % 3) * 0.4f);
        if (i % 4 == 0) dot.setColor(Color::rgb(0x80ff40).withAlpha(170));
    }
    // A thin bar that changes colour and steps across the dots by parts of a pixel: the edges of the parts
    // drawn again pass beside, over and through their copies.
    auto& bar = root->add<Panel>(Size{3, 120});
    bar.setAnchorPoint({});
    EXPECT_EQ(frame(0), 0);
    for (int step = 0; step < 24; ++step) {
        SCOPED_TRACE(step);
        bar.setPosition({8 + float(step) * 11.7f, 14 + float(step % 3) * 0.3f});
        bar.setBackgroundColor(Color::rgb(0x2060a0 + 0x100800 * (step % 4)).withAlpha(150));
        if (step % 3 == 2) {
            before.removeAllChildren();
        } else {
            auto& cell = before.add<Panel>(Size{14, 10});
            cell.setPosition({280 + float(step % 2) * 16, 200});
            cell.setBackgroundColor(Color::rgb(0xa0ff80).withAlpha(120));
        }
        EXPECT_EQ(frame(0), 0);
    }
}

TEST_P(Layers, APictureScaledBeforeTheAtlasStartsAgainIsShownAsPaintedAfter) {
    if (std::string_view(GetParam()) != "software") GTEST_SKIP() << "only a software renderer makes copies";
    // Painted again in another colour once the atlas starts again, at the same place of the same page.
    const Ref<SmallPicture> art = make<SmallPicture>();
    auto change = cutAtEachChange(*art);
    EXPECT_EQ(frame(0), 0);
    change();
    EXPECT_EQ(frame(0), 0);
    ASSERT_GT(presenter->scaledCount(), 0) << "the picture's copy was not cut";

    art->color = Color::rgb(0xc04080);
    canvas.atlas().clear();
    // Drawn whole as the pages are made again, then again where the part changes.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        change();
        EXPECT_EQ(frame(0), 0);
    }
    EXPECT_GT(presenter->scaledCount(), 0);
}

TEST_P(Layers, PicturesCutAtEveryFrameAreScaledOnceWhileTheyFitInTheWindowsPixels) {
    if (std::string_view(GetParam()) != "software") GTEST_SKIP() << "only a software renderer makes copies";
    // Ten pictures painted smaller than they are shown, each at a size of its own, holding together half the
    // window's pixels, as a HUD's glows through their pulse: a bar changed at every frame across them cuts
    // every copy.
    struct Shows : Node {
        Picture picture;
        Rect at;
        void draw(Canvas& canvas) const override { canvas.picture(picture, at); }
    };
    constexpr int kPictures = 10;
    const Ref<SmallPicture> art = make<SmallPicture>();
    for (int i = 0; i < kPictures; ++i) {
        const float side = 56 + float(i) * 3;
        auto& shows = root->add<Shows>();
        shows.picture = {{side, side}, {}, art.get()};
        shows.at = {{4.3f + float(i % 5) * 63, 20.6f + float(i / 5) * 110}, {side, side}};
    }
    auto& bar = root->add<Panel>(Size{kScreen.width, 4});
    bar.setAnchorPoint({});
    bar.setPosition({0, 40});
    EXPECT_EQ(frame(0), 0);
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        bar.setPosition({0, 40 + float(step % 2) * 110});
        bar.setBackgroundColor(Color::rgb(0x2060a0 + 0x100800 * (step % 4)).withAlpha(150));
        EXPECT_EQ(frame(0), 0);
    }
    // Each kept, rather than scaled again at every frame: a frame that changes nothing gives up what the
    // presenter holds beyond its room.
    EXPECT_EQ(frame(0), 0);
    EXPECT_EQ(presenter->scaledCount(), kPictures);
}

TEST_P(Layers, ACopyCutAgainAfterAFewStillSecondsIsTakenAsScaledBeforeAndShowsAsDrawnAnew) {
    if (std::string_view(GetParam()) != "software") GTEST_SKIP() << "only a software renderer makes copies";
    // As a light that sweeps over an icon and comes round after a pause.
    const Ref<SmallPicture> art = make<SmallPicture>();
    auto sweep = cutAtEachChange(*art);
    EXPECT_EQ(frame(0), 0);
    sweep();
    EXPECT_EQ(frame(0), 0);
    const int scaled = presenter->scaledCount();
    ASSERT_GT(scaled, 0) << "the picture's copy was not cut";
    // Two seconds of frames that change nothing, then the sweep again.
    for (int still = 0; still < 120; ++still) goingFrame();
    EXPECT_EQ(presenter->scaledCount(), scaled);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        sweep();
        EXPECT_EQ(frame(0), 0);
    }
    EXPECT_EQ(presenter->scaledCount(), scaled);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Layers, testing::Values("software", "opengl", "opengles2"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
