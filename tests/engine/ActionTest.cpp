/*
 * Drives actions, layout clips and theme effects on a scene stepped by hand, and checks what nodes
 * show and what was reported at given frames. A test starts an action or a clip, lets time pass
 * with step() or wait(), sixty frames to the second, then reads the node or heard(), which returns
 * the notes logged since it was last asked. The effect tests draw the scene instead and look at
 * its quads or vertices.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/render/OffScreen.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/SceneFixture.h"

namespace {

using ActionTest = SceneFixture;

TEST_F(ActionTest, WaitsForTheSceneAndEndsExactlyOnTime) {
    const Ref<Node> node = make<Node>();
    // The spawn lasts as long as its longest member, the one-second turn, so the call and the
    // removal come at frame 60 after the node joins the scene.
    node->runAction(
        act::sequence({act::spawn({act::moveTo(0.5, {100, 40}), act::easeBackOut(act::scaleTo(0.2, 2)),
                                   act::rotateTo(1, 1080), act::fadeOut(0.1)}),
                       act::call(note("done")), act::removeSelf()}));
    wait(1);
    root->addChild(node);
    wait(0.25);
    // A quarter second in, the half-second move is halfway to (100, 40) and the turn at 1080 / 4 =
    // 270 degrees, while the scaling and the fade have already ended.
    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
    EXPECT_FLOAT_EQ(node->getRotation(), 270);
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    step(44);
    EXPECT_EQ(heard(), "");
    step();
    EXPECT_EQ(heard(), "done");
    EXPECT_FALSE(node->getParent());
}

TEST_F(ActionTest, RepeatsWithoutDriftUntilItsTagIsStopped) {
    Node& node = root->add<Node>();
    // 0.07 s is 4.2 frames, so a round ends between frames and what is left over must carry into
    // the next; 70 s then holds exactly 1000 rounds.
    node.runAction(act::repeatForever(act::sequence({act::moveBy(0.07, {1, 0}), act::call(note("x"))})), 7);
    // Far shorter than a frame: some sixteen rounds must fit in one step, and each lands one point
    // higher, 100 in all.
    node.runAction(act::repeat(act::jumpBy(0.001, {0, 1}, 5, 1), 100));
    wait(70);
    EXPECT_EQ(log.size(), 1000u);
    EXPECT_LT((node.getPosition() - Vec2{1000, 100}).length(), 0.1);

    // Stops one action from inside another. The call takes no time, so its endless repeat has to
    // pause between frames or step() would never return.
    node.runAction(act::repeatForever(act::call(owner->guarded([&] { node.stopActionByTag(7); }))));
    step(2);
    EXPECT_FALSE(node.hasAction(7));
    EXPECT_EQ(node.getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, FramesFollowInTurnAndStayOnTheLast) {
    Sprite& sprite = root->add<Sprite>();
    sprite.runAction(act::animate({"effect/hand", "effect/arrow"}, 0.1));
    step(5);
    EXPECT_EQ(sprite.getPictureName(), "effect/hand");
    wait(1);
    EXPECT_EQ(sprite.getPictureName(), "effect/arrow");
}

class TimelineTest : public SceneFixture {
protected:
    TimelineTest() {
        timeline.setLastFrameCallFunc(note("last"));
        timeline.setFrameEventCallFunc(
            owner->guarded([this](std::string_view event) { log.emplace_back(event); }));
    }

    // page stands before timeline, as members are initialised in the order of their declaration
    // and timeline is taken from page. The later event is written first, so the order heard comes
    // from the times alone.
    Node& page = root->addChild(parseLayout(R"(<node><node name="box" size="10 10" left="100"/>
        <clip name="open" duration="1"><event name="end" time="1"/><event name="half" time="0.5"/>
          <move node="box" keys="0: -40 0, 1: 0 0"/><visible node="box" keys="0: false, 0.5: true"/></clip>
        <clip name="close" duration="0.5"/></node>)")
                                    ->clone());
    Timeline& timeline = page.timeline();
};

TEST_F(TimelineTest, AClipTakesItsTimeMovesItsNodesAndReports) {
    timeline.play("open");
    EXPECT_FALSE(isShown("box"));
    wait(0.5);
    EXPECT_EQ(heard(), "half");
    EXPECT_NEAR(find("box").getWorldBox().left(), 80, 0.01);
    wait(2);
    EXPECT_EQ(heard(), "end last");

    timeline.play("close", true);
    wait(1.5);
    // A looped clip reports its last frame on every lap: three laps of 0.5 s.
    EXPECT_EQ(heard(), "last last last");
}

TEST_F(TimelineTest, TheLastFrameMayStartAnotherClipAndRemovalCancels) {
    timeline.setLastFrameCallFunc(owner->guarded([&] {
        timeline.setLastFrameCallFunc(note("second"));
        timeline.play("close");
    }));
    timeline.play("close");
    wait(2);
    EXPECT_EQ(heard(), "second");

    timeline.setFrameEventCallFunc(owner->guarded([&](std::string_view event) {
        // The event and the last frame both fall at 1 s, the event first; removing the page there
        // must drop the last-frame call, which would note "second".
        if (event == "end") page.removeFromParent();
    }));
    timeline.play("open");
    wait(2);
    EXPECT_EQ(heard(), "");
}

TEST_F(TimelineTest, AKeptRunPlaysEachClipInFullAndAStartFromAnEventTakesOver) {
    timeline.setKeepsRun(true);
    for (int round = 0; round < 2; ++round) {
        timeline.play("open");
        // The first round left the box shown, so in the second this checks that a kept run goes
        // back to the first keys.
        EXPECT_FALSE(isShown("box"));
        wait(0.5);
        EXPECT_TRUE(isShown("box"));
        wait(1);
        EXPECT_EQ(heard(), "half end last") << round;
        EXPECT_FALSE(timeline.isPlaying());
    }

    timeline.setFrameEventCallFunc(owner->guarded([&](std::string_view event) {
        log.emplace_back(event);
        // "close" takes over at 1 s and ends at 1.5 s, so it is found playing at 1.1 s and over at
        // 1.6 s.
        if (event == "end") timeline.play("close");
    }));
    timeline.play("open");
    wait(1.1);
    EXPECT_EQ(heard(), "half end") << "the former clip's end is not reported";
    EXPECT_TRUE(timeline.isPlaying());
    wait(0.5);
    EXPECT_EQ(heard(), "last");
    timeline.play("open");
    timeline.stop();
    wait(1.5);
    EXPECT_EQ(heard(), "");
}

using EffectTest = SceneFixture;

TEST_F(EffectTest, EveryAnimationOfTheThemeLoadsPlaysAndDraws) {
    for (const std::string& file : FileUtils::getInstance().list("theme/animations", ".json")) {
        for (const auto& [pattern, record] : FileUtils::getInstance().readJson(file).members()) {
            // A key may hold a *, which is filled with the first word of the range: "3 8" gives 3,
            // and a range without a space is taken whole.
            const std::string first = record["range"].asText("1");
            const std::string name = replaceAll(pattern, "*", first.substr(0, first.find(' ')));
            SCOPED_TRACE(name);
            Node& effect = root->addLayout("csb/" + name + ".csb");
            effect.timeline().playAll();
            wait(0.2);
            EXPECT_GT(OffScreen::getInstance().drawToNothing().mesh().quadCount(), 0);
            effect.removeFromParent();
        }
    }
    EXPECT_FALSE(hasLayout("csb/Animation/no/such.csb"));
}

/// Every vertex of the scene as a canvas that has drawn nothing before draws it.
std::vector<Vertex> drawnAfresh() {
    Canvas fresh;
    fresh.begin(Director::getInstance().getVisibleSize());
    Director::getInstance().draw(fresh);
    std::vector<Vertex> all;
    for (const Mesh::Batch& batch : fresh.mesh().batches())
        std::ranges::copy(fresh.mesh().vertices(batch), std::back_inserter(all));
    return all;
}

/// The same corners in the same colours. Where a fresh atlas puts a picture of light depends on what it was
/// given before, so texture coordinates are left out.
bool same(std::span<const Vertex> a, std::span<const Vertex> b) {
    return std::ranges::equal(a, b, [](const Vertex& one, const Vertex& other) {
        return std::memcmp(&one.x, &other.x, sizeof(float)) == 0 &&
               std::memcmp(&one.y, &other.y, sizeof(float)) == 0 && one.color == other.color;
    });
}

TEST_F(EffectTest, EffectsAlikeShareTheirShapesAndEachDrawsAsItWouldAlone) {
    Node& scene = show(R"(<node>
  <effect name="first" file="effect/orbit" size="56 56" at="100 100"/>
  <effect name="elsewhere" file="effect/orbit" size="56 56" at="300.5 140.25"/>
  <effect name="turned" file="effect/orbit" size="56 56" at="500 100" rotation="30" opacity="128"/>
  <node name="clipped" size="100 100" at="600 50" clip="true">
    <effect file="effect/orbit" size="56 56" at="0 50"/>
  </node>
  <effect name="smaller" file="effect/orbit" size="40 40" at="100 400"/>
  <effect name="cyan" file="effect/orbit" size="56 56" tint="cyan" at="300 400"/>
  <effect name="border" file="effect/border" size="56 56" at="500 400"/>
</node>)");
    wait(0.3);
    // Added 0.3 s after the rest, so at the draw it is 0.1 s into its run and they are 0.4 s into
    // theirs.
    scene.addChild(parseLayout(R"(<effect name="later" file="effect/orbit" size="56 56" at="700 400"/>)"));
    wait(0.1);

    const std::vector<Vertex> together = drawnAfresh();
    std::map<std::string, std::vector<Vertex>> alone;
    std::vector<Vertex> oneByOne;
    for (const Ref<Node>& shown : scene.getChildren()) {
        // One child is shown at a time, in drawing order, so the lists joined give the vertices of
        // the full scene in order.
        for (const Ref<Node>& other : scene.getChildren()) other->setVisible(other == shown);
        alone[shown->getName()] = drawnAfresh();
        std::ranges::copy(alone[shown->getName()], std::back_inserter(oneByOne));
    }
    EXPECT_TRUE(same(together, oneByOne)) << "drawn together, each is drawn as it is alone";

    // Alike: the same colours at the same places about where each stands.
    const auto alike = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        if (a.empty() || a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // Distances from each effect's own first vertex cancel out where it stands; the
            // tolerance takes up float rounding, which differs from place to place.
            const float dx = (a[i].x - a[0].x) - (b[i].x - b[0].x),
                        dy = (a[i].y - a[0].y) - (b[i].y - b[0].y);
            if (a[i].color != b[i].color || std::abs(dx) > 1e-3f || std::abs(dy) > 1e-3f) return false;
        }
        return true;
    };
    const std::vector<Vertex>& first = alone["first"];
    EXPECT_TRUE(alike(first, alone["elsewhere"]));
    EXPECT_NEAR(alone["elsewhere"][0].x - first[0].x, 200.5f, 1e-3f);
    for (const char* unlike : {"turned", "clipped", "smaller", "cyan", "border", "later"}) {
        SCOPED_TRACE(unlike);
        // alike() is false for an empty list too, so an effect that drew nothing would pass the
        // next check unnoticed.
        EXPECT_FALSE(alone[unlike].empty());
        EXPECT_FALSE(alike(first, alone[unlike]));
    }
}
}  // namespace
