/*
 * Checks a prize wheel's spin at two levels: the bare stepper, which calls back with one lit slot
 * after another, and the ring, which adds markers, an arrow and a landing clip. The stepper's
 * tests advance the client a frame at a time and compare the recorded slots and frames with the
 * plan. Slots count from 1, so a spin makes slots * rounds + target - start steps.
 */
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/stage/UIRootView.h"
#include "base/Random.h"
#include "tests/client/Fixtures.h"

namespace {

class Wheels : public InGame {
protected:
    struct Run {
        std::vector<int> slots;
        bool landed = false;
        int frames = 0;
        int busiestFrame = 0;
    };
    /// Spins on a fresh node, a frame at a time, until it lands or 10 s have passed.
    Run spin(SpinPlan plan) {
        const auto host = make<Node>();
        UIRootView::addDialog(host);
        const auto lit = std::make_shared<Run>();
        EXPECT_TRUE(SpinStepper::spin(*host, plan, unowned([lit](int slot, bool last) {
            lit->slots.push_back(slot);
            lit->landed = last;
        })));
        Run run;
        while (!lit->landed && run.frames < 600) {
            // A first step made inside spin() is in the record already, so the busiest frame
            // counts only what step() brings.
            const size_t before = lit->slots.size();
            step();
            ++run.frames;
            run.busiestFrame = std::max(run.busiestFrame, static_cast<int>(lit->slots.size() - before));
        }
        host->removeFromParent();
        run.slots = lit->slots;
        run.landed = lit->landed;
        return run;
    }
};

TEST_F(Wheels, AVariedSpinMakesThreeRoundsFromARandomStartAndLandsOnItsTarget) {
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        Random::getInstance().seed(seed);
        const Run run = spin({.slots = 12, .target = 5});
        ASSERT_TRUE(run.landed);
        EXPECT_EQ(run.slots.back(), 5);
        // The callback first hears the slot after the start, so this goes back by one: 5 gives 15
        // % 12 + 1 = 4, and 1 gives 12. From 4 the spin takes 36 + 5 - 4 = 37 steps.
        const int start = (run.slots.front() + 10) % 12 + 1;
        EXPECT_EQ(std::ssize(run.slots), 36 + 5 - start);
        for (size_t i = 1; i < run.slots.size(); ++i) EXPECT_EQ(run.slots[i], run.slots[i - 1] % 12 + 1);
        EXPECT_EQ(run.busiestFrame, 1);
        EXPECT_GT(run.frames, 60 * 0.9);
        EXPECT_LT(run.frames, 60 * 1.8);
    }
}

TEST_F(Wheels, AFixedSpinStartsAtTheFirstSlotAfterATick) {
    const Run run = spin({.slots = 8,
                          .target = 3,
                          .start = SpinPlan::Start::First,
                          .rounds = 4,
                          .firstStepAtOnce = false,
                          .pace = SpinPlan::Pace::Fixed});
    EXPECT_EQ(std::ssize(run.slots), 34);
    EXPECT_EQ(run.slots.front(), 2);
    EXPECT_EQ(run.slots.back(), 3);
    // 32 + 3 - 1 = 34 steps of a tenth of a second take 3.4 s, or 204 frames.
    EXPECT_NEAR(run.frames, 60 * 3.4, 6);
}

TEST_F(Wheels, NoSlotsOrATargetOutsideThemMakeNoSpin) {
    const auto host = make<Node>();
    UIRootView::addDialog(host);
    for (const SpinPlan& plan : {SpinPlan{.slots = 0, .target = 0}, SpinPlan{.slots = 8, .target = 9},
                                 SpinPlan{.slots = 8, .target = 0}}) {
        EXPECT_FALSE(SpinStepper::spin(*host, plan, [](int, bool) {}));
        EXPECT_FALSE(SpinStepper::isSpinning(*host));
    }
    const Json drawlist = Json::parse(R"([{"tagid": 7}, {"tagid": 3}, {}])");
    // Places count from 1, so tagid 3 gives 2; a tag that is not listed, or no list, gives the tag
    // itself.
    EXPECT_EQ(SpinStepper::targetOf(drawlist, 3), 2);
    EXPECT_EQ(SpinStepper::targetOf(drawlist, 5), 5);
    EXPECT_EQ(SpinStepper::targetOf(Json(), 4), 4);
}

TEST_F(Wheels, ARingReportsTheLandingClipsLastFrameAndTurnsItsArrowToTheTarget) {
    const auto ring = make<WheelRing>("common/WheelRing8");
    UIRootView::addDialog(ring);
    EXPECT_EQ(ring->slots(), 8);
    const Prize prizes[] = {{142, 10}, {406, 2}};
    ring->setPrizes(prizes);
    EXPECT_EQ(ring->marker(2)->find("cell").getChildrenCount(), 1);
    EXPECT_EQ(ring->marker(3)->find("cell").getChildrenCount(), 0);
    ring->setDrawn(9, true);

    bool landed = false;
    ASSERT_TRUE(ring->spin({.slots = 8,
                            .target = 6,
                            .start = SpinPlan::Start::First,
                            .rounds = 4,
                            .pace = SpinPlan::Pace::Fixed},
                           unowned([&landed] { landed = true; })));
    // The 32 + 6 - 1 = 37 steps are through within 3.7 s, but the landing is reported only when
    // its clip has ended.
    wait(3.7);
    EXPECT_FALSE(ring->isSpinning());
    EXPECT_FALSE(landed);
    wait(1);
    EXPECT_TRUE(landed);
    // Slot 6 lies five slots of 45 degrees past the first, at 225; whole turns are taken off.
    EXPECT_FLOAT_EQ(std::fmod(ring->find("img_arrow").getRotation(), 360.f), 5 * 45.f);
    ring->resetArrow();
    EXPECT_EQ(ring->find("img_arrow").getRotation(), 0);

    // Twelve markers and a list of eight: the count is the screen's, not the markers'.
    const auto twelve = make<WheelRing>();
    UIRootView::addDialog(twelve);
    ASSERT_TRUE(twelve->spin({.slots = 8, .target = 3, .start = SpinPlan::Start::First}, unowned([] {})));
    // Three rounds of 8 and the target 3 make 27; counting the twelve markers would make 39.
    EXPECT_EQ(SpinStepper::of(*twelve)->endIndex(), 27);

    const auto bare = make<WheelRing>("common/LevelTrackRow");
    EXPECT_FALSE(bare->spin({}, unowned([] {})));
}

}  // namespace
