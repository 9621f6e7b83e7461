#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/render/OffScreen.h"
#include "engine/services/FileUtils.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/SceneFixture.h"

namespace {

using ActionTest = SceneFixture;

TEST_F(ActionTest, WaitsForTheSceneAndEndsExactlyOnTime) {
    const Ref<Node> node = make<Node>();
    node->runAction(
        act::sequence({act::spawn({act::moveTo(0.5, {100, 40}), act::easeBackOut(act::scaleTo(0.2, 2)),
                                   act::rotateTo(1, 1080), act::fadeOut(0.1)}),
                       act::call(note("done")), act::removeSelf()}));
    wait(1);
    root->addChild(node);
    wait(0.25);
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
    node.runAction(act::repeatForever(act::sequence({act::moveBy(0.07, {1, 0}), act::call(note("x"))})), 7);
    node.runAction(act::repeat(act::jumpBy(0.001, {0, 1}, 5, 1), 100));
    wait(70);
    EXPECT_EQ(log.size(), 1000u);
    EXPECT_LT((node.getPosition() - Vec2{1000, 100}).length(), 0.1);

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
        EXPECT_FALSE(isShown("box"));
        wait(0.5);
        EXPECT_TRUE(isShown("box"));
        wait(1);
        EXPECT_EQ(heard(), "half end last") << round;
        EXPECT_FALSE(timeline.isPlaying());
    }

    timeline.setFrameEventCallFunc(owner->guarded([&](std::string_view event) {
        log.emplace_back(event);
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

}  // namespace
