/*
 * Checks that drawing a scene step by step, reusing what did not change, gives the same pixels as
 * drawing it from nothing, and that the reuse really happens. The pixel test builds one tree per
 * case, changes it in steps and compares the shared off-screen canvas, which remembers earlier
 * frames, with a canvas made for that one picture. The other two use a node that counts its own
 * drawings, and read quad counts, frame numbers and bounds off the mesh. The off-screen canvas is
 * shared state, so the order of drawings matters: each one becomes what the next may reuse.
 */
#include <functional>

#include "engine/render/OffScreen.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/SceneFixture.h"

namespace {

/// Counts its drawings.
struct Tally : Node {
    // The size gives the fill an area, so that each drawing adds one quad; the quad counts that
    // the tests expect rest on this.
    explicit Tally(bool momentary = false) : momentary(momentary) { setContentSize({40, 40}); }
    void draw(Canvas& canvas) const override {
        ++draws;
        canvas.fill({{}, getContentSize()}, Color::White);
        if (momentary) canvas.redrawNextFrame();
    }
    // When set, each drawing asks for another in the next frame, so the node is drawn again though
    // nothing about it changed.
    bool momentary;
    // Mutable because draw() is const. Quads that are reused without a call of draw() leave it as
    // it was, which is how the tests tell copying from drawing.
    mutable int draws = 0;
};

class ScenePainterTest : public SceneFixture {
protected:
    /// The frame as a canvas that has drawn nothing before draws it.
    static Bitmap drawnAfresh() {
        // A local canvas has no earlier frame to copy from, so every node that shows has to draw
        // itself.
        Canvas fresh(Canvas::Output::Pixels);
        fresh.begin(Director::getInstance().getVisibleSize());
        Director::getInstance().draw(fresh);
        return rasterize(fresh);
    }
    // Goes through the one shared screen, so the result may be pieced together from the frames
    // drawn there before.
    static Bitmap drawnOn() { return OffScreen::getInstance().capture(); }
};

TEST_F(ScenePainterTest, WhatChangedIsDrawnAsAFreshCanvasWouldDrawIt) {
    // Plain pointers into the tree under root. They end with removeAllChildren(), so each run of a
    // case fills a new Scene.
    struct Scene {
        Panel *box, *inner;
        Label *title, *deep;
        Sprite *dot, *mark;
    };
    using Change = std::function<void(Scene&)>;
    struct Case {
        const char* name;
        std::vector<Change> steps;  // a frame is drawn after each
    };
    const Case cases[] = {
        {"a label's text", {[](Scene& s) { s.title->setString("风起云涌"); }}},
        {"a label's colour", {[](Scene& s) { s.title->setTextColor(Color::Red); }}},
        {"a node's colour", {[](Scene& s) { s.mark->setColor(Color::Green); }}},
        {"a picture", {[](Scene& s) { s.dot->setPicture("sign/plus"); }}},
        {"hiding", {[](Scene& s) { s.inner->setVisible(false); }}},
        {"a change while hidden, then showing",
         {[](Scene& s) { s.inner->setVisible(false); }, [](Scene& s) { s.deep->setString("藏"); },
          [](Scene& s) { s.inner->setVisible(true); }}},
        {"a change under a faded-out parent, then fading in",
         {[](Scene& s) { s.inner->setOpacity(0); }, [](Scene& s) { s.deep->setTextColor(Color::Blue); },
          [](Scene& s) { s.inner->setOpacity(255); }}},
        {"a yield, the node's own fade and a change while it yields, then the yield's end",
         {[](Scene& s) { s.inner->addYield(); }, [](Scene& s) { s.inner->setOpacity(120); },
          [](Scene& s) { s.deep->setTextColor(Color::Blue); }, [](Scene& s) { s.inner->dropYield(); }}},
        {"moving the parent", {[](Scene& s) {
             s.box->setPosition({400, 300});
         }}},
        {"moving the parent a point at a time, then changing what it holds",
         {[](Scene& s) {
              // Steps of one whole point, on one axis and then the other, let the quads be copied
              // moved. The label changes between two such moves, so its old quads must not be
              // copied along with the rest.
              s.box->setPosition({101, 100});
          },
          [](Scene& s) {
              s.box->setPosition({101, 99});
          },
          [](Scene& s) { s.deep->setString("变"); },
          [](Scene& s) {
              s.box->setPosition({102, 99});
          }}},
        {"moving the parent by part of a point", {[](Scene& s) {
             s.box->setPosition({100.5f, 100.25f});
         }}},
        {"moving the parent half out of the screen and back",
         {[](Scene& s) {
              // The box is 300 wide, so about half of it is off the screen here. The next step
              // moves it by one pixel only, yet what the edge had cut comes into view and cannot
              // come from a moved copy.
              s.box->setPosition({-150, 100});
          },
          [](Scene& s) {
              s.box->setPosition({-149, 100});
          },
          [](Scene& s) {
              s.box->setPosition({100, 100});
          }}},
        {"moving the parent with a hidden child, then showing it",
         {[](Scene& s) { s.inner->setVisible(false); },
          [](Scene& s) {
              s.box->setPosition({110, 100});
          },
          [](Scene& s) { s.inner->setVisible(true); }}},
        {"moving a child that its clip cuts",
         {[](Scene& s) {
              // The clip ends at x 300 and cuts the dot at 299. Moved to 290, the dot shows more
              // of itself than the last frame held.
              s.dot->setPosition({299, 100});
          },
          [](Scene& s) {
              s.dot->setPosition({290, 100});
          }}},
        {"moving a child half out of the clip", {[](Scene& s) {
             s.dot->setPosition({295, 100});
         }}},
        {"resizing the clip", {[](Scene& s) {
             // The children keep their places while the clip shrinks around them: the title at y
             // 170 is now beyond the height of 120.
             s.box->setContentSize({150, 120});
         }}},
        {"fading the parent", {[](Scene& s) { s.box->setOpacity(90); }}},
        {"greying the parent", {[](Scene& s) { s.box->setGrey(true); }}},
        {"bringing a child forward", {[](Scene& s) { s.inner->setLocalZOrder(-1); }}},
        {"removing one child and adding another", {[](Scene& s) {
             // The box holds three children before and after, so their number alone does not tell
             // of the change.
             s.dot->removeFromParent();
             s.box->add<Label>("新来的").setPosition({60, 20});
         }}},
        {"the same change twice, a frame apart",
         {[](Scene& s) { s.title->setString("一"); }, [](Scene& s) { s.title->setString("二"); }}},
    };

    // Compared after every frame, and only after the last: a fresh canvas works out every node's place
    // again, which would hide a place left out of date by the frames before.
    for (const bool everyFrame : {true, false})
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            SCOPED_TRACE(everyFrame ? "every frame" : "the last frame");
            root->removeAllChildren();
            Scene scene{};
            scene.box = &root->add<Panel>(Size{300, 200});
            scene.box->setPosition({100, 100});
            scene.box->setBackgroundColor(Color::rgb(0x303848));
            scene.box->setClippingEnabled(true);
            scene.title = &scene.box->add<Label>("天下第一", 24);
            scene.title->setPosition({150, 170});
            scene.dot = &scene.box->add<Sprite>("red-dot");
            scene.dot->setPosition({40, 100});
            scene.inner = &scene.box->add<Panel>(Size{120, 60});
            scene.inner->setPosition({150, 40});
            scene.inner->setBackgroundColor(Color::rgb(0x806030));
            scene.deep = &scene.inner->add<Label>("深处", 20);
            scene.deep->setPosition({60, 30});
            // Beside what changes deep down, something that does not.
            scene.inner->add<Sprite>("red-dot").setPosition({15, 15});
            scene.mark = &root->add<Sprite>("white");
            scene.mark->setPosition({600, 400});
            step();
            // Drawn twice before the first change, so that the shared canvas starts from a frame
            // of this very tree, already repeated once.
            drawnOn();
            drawnOn();

            for (size_t at = 0; at < each.steps.size(); ++at) {
                SCOPED_TRACE(at);
                each.steps[at](scene);
                step();
                // Taken before drawnAfresh(), which works out the nodes' places again and could
                // put right what this picture is meant to show.
                const Bitmap shown = drawnOn();
                // The frame has been drawn by now and only the comparison is left out. With four
                // steps, the second round compares after the fourth alone.
                if (!everyFrame && at + 1 < each.steps.size()) continue;
                EXPECT_TRUE(shown.pixels == drawnAfresh().pixels);
                // The fresh canvas came between, so this one draws it all again, from the same atlas.
                EXPECT_TRUE(shown.pixels == drawnOn().pixels);
            }
        }
}

// A yield hides a node apart from its own opacity: it shows again only once every yield has ended, at the
// opacity that its own code gave it meanwhile, and nothing of it is drawn before.
TEST_F(ScenePainterTest, AYieldedNodeShowsOnlyOnceEveryYieldEndsAtItsOwnOpacity) {
    Tally& tally = root->add<Tally>();
    OffScreen& screen = OffScreen::getInstance();
    EXPECT_EQ(screen.drawToNothing().mesh().quadCount(), 1);
    // Yields are counted: after two, the first drop still leaves the node hidden.
    tally.addYield();
    tally.addYield();
    tally.setOpacity(0);
    tally.setOpacity(120);
    EXPECT_EQ(screen.drawToNothing().mesh().quadCount(), 0);
    tally.dropYield();
    EXPECT_EQ(screen.drawToNothing().mesh().quadCount(), 0);
    tally.dropYield();
    // One drop more than there were yields. It must change nothing: the node stays shown and is
    // not yielded.
    tally.dropYield();
    EXPECT_EQ(screen.drawToNothing().mesh().quadCount(), 1);
    EXPECT_EQ(tally.shownOpacity(), 120);
    EXPECT_FALSE(tally.isYielded());
}

TEST_F(ScenePainterTest, OnlyWhatChangedOrAsksForItIsDrawnAgain) {
    Tally& still = root->add<Tally>();
    Tally& changing = root->add<Tally>();
    changing.setPosition({100, 0});
    // The tally itself is visible; only its parent is hidden. Its count must still be 0 at the
    // end.
    Tally& hidden = root->add<Node>().add<Tally>();
    hidden.getParent()->setVisible(false);
    OffScreen& screen = OffScreen::getInstance();
    const uint32_t first = screen.drawToNothing().frame();
    EXPECT_EQ(screen.drawToNothing().frame(), first) << "a frame without a change keeps the last one";
    EXPECT_EQ(still.draws, 1);

    // Two changes before one frame cost one drawing, so the count goes from 1 to 2.
    changing.setColor(Color::Red);
    changing.setPosition({200, 0});
    screen.drawToNothing();
    EXPECT_EQ(changing.draws, 2);
    EXPECT_EQ(still.draws, 1);
    EXPECT_EQ(screen.drawToNothing().mesh().quadCount(), 2);

    // What a moved node holds is copied, moved, where it moved by whole pixels and nothing else changed.
    Node& holder = root->add<Node>();
    // Third in drawing order after still and changing, since the hidden tally adds no quad; hence
    // the quad at index 2 in bounds(2, 1).
    Tally& held = holder.add<Tally>();
    held.setPosition({300, 300});
    const float left = screen.drawToNothing().mesh().bounds(2, 1).left;
    holder.setPosition({-100, 0});
    EXPECT_EQ(screen.drawToNothing().mesh().bounds(2, 1).left, left - 100);
    EXPECT_EQ(held.draws, 1);
    holder.setPosition({-100.5f, 0});
    screen.drawToNothing();
    EXPECT_EQ(held.draws, 2) << "a move by part of a pixel draws again";
    // From -100.5 to -200.5 is a whole 100 pixels, which could be copied but for the new colour.
    holder.setPosition({-200.5f, 0});
    held.setColor(Color::Red);
    screen.drawToNothing();
    EXPECT_EQ(held.draws, 3);
    // The move of 119.5 pixels costs the fourth drawing and puts the tally at 300 - 320 = -20,
    // across the left edge. The next move is one whole pixel, but the cut quad cannot be copied,
    // which makes the fifth.
    holder.setPosition({-320, 0});
    screen.drawToNothing();
    holder.setPosition({-321, 0});
    screen.drawToNothing();
    EXPECT_EQ(held.draws, 5) << "a drawing that the screen's edge cut is drawn again";
    EXPECT_EQ(still.draws, 1);

    // Three frames without a change draw this one three times, while its neighbour that asks for
    // nothing is still copied.
    Tally& running = root->add<Tally>(true);
    for (int i = 0; i < 3; ++i) screen.drawToNothing();
    EXPECT_EQ(running.draws, 3);
    EXPECT_EQ(still.draws, 1);
    EXPECT_EQ(hidden.draws, 0);
}

}  // namespace
