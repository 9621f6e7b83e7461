/*
 * Presses, holds and releases a button in a test scene and checks which steps its repeater makes,
 * and when. Each step is noted with its amount and the count of steps before it in the same hold,
 * and the tests read these notes after letting time pass. A tap, a ramping hold, a steady hold and
 * the ways a hold can end are covered.
 */
#include "app/views/common/HoldRepeat.h"
#include "base/Json.h"
#include "tests/engine/SceneFixture.h"

namespace {

class HoldRepeats : public SceneFixture {
protected:
    /// A button whose steps are noted as "amount/steps", and that stops once `limit` steps went on.
    Node& button(HoldTiming timing, int limit = 1000) {
        Node& page = show(R"(<node><button name="btn_use" text="使用"/></node>)");
        HoldRepeat::attach(find("btn_use"), timing,
                           unowned([steps = steps_, limit](int64_t amount, int done) mutable {
                               steps.push(std::to_string(amount) + "/" + std::to_string(done));
                               // With a limit of 3 the steps counted 0 and 1 go on and the step
                               // counted 2 says no, so three steps are made.
                               return done + 1 < limit;
                           }));
        return page;
    }
    /// The amounts since the last call, as "1 1 4".
    std::string amounts() {
        std::string all;
        for (; seen_ < steps_.size(); ++seen_) {
            const std::string step = steps_[seen_].asText();
            all += (all.empty() ? "" : " ") + step.substr(0, step.find('/'));
        }
        return all;
    }
    // The callbacks push into a copy of this value, and the tests see those notes here: the copies
    // share one array.
    Json steps_ = Json::array();
    // Moved on by amounts() alone; reading steps_ directly leaves it as it is.
    int seen_ = 0;
};

TEST_F(HoldRepeats, ATapActsOnceAndAHoldRampsUpInSquares) {
    button(HoldTiming::ramping());
    tap("btn_use");
    EXPECT_EQ(amounts(), "1");

    press("btn_use");
    wait(0.24);
    EXPECT_EQ(amounts(), "");
    wait(1.03);  // about twenty steps of 0.05 s
    // Forty characters are twenty amounts with a space after each, so a 21st step must have come.
    // Ten steps of 1 are followed by ten of 2 * 2.
    EXPECT_EQ(amounts().substr(0, 40), "1 1 1 1 1 1 1 1 1 1 4 4 4 4 4 4 4 4 4 4 ");
    release();
    wait(1);
    EXPECT_EQ(amounts(), "");

    press("btn_use");
    wait(0.3);
    release();
    EXPECT_EQ(amounts(), "1");  // the next hold starts again from 1, and its release adds nothing
}

TEST_F(HoldRepeats, AStepThatSaysNoEndsTheRepeatingUntilTheNextHold) {
    button(HoldTiming::ramping(), 3);
    press("btn_use");
    wait(1);
    EXPECT_EQ(steps_.size(), 3);
    EXPECT_EQ(steps_[2], "1/2");
    release();
    press("btn_use");
    wait(0.3);
    release();
    // The count of steps starts from 0 again with the new hold.
    EXPECT_EQ(steps_[3], "1/0");
}

TEST_F(HoldRepeats, ASteadyHoldActsAtThePressAndEveryHalfSecond) {
    button(HoldTiming::steady());
    press("btn_use");
    EXPECT_EQ(amounts(), "1");
    wait(1.6);
    release();
    // Steps at 0.5, 1.0 and 1.5 s; the release adds none, as the press has already acted.
    EXPECT_EQ(amounts(), "1 1 1");
    EXPECT_EQ(steps_[3], "1/3");
    wait(1);
    EXPECT_EQ(amounts(), "");
}

TEST_F(HoldRepeats, EveryReleaseIsHeardAfterTheTapsStep) {
    button(HoldTiming::ramping(), 3);
    HoldRepeat& hold = find<HoldRepeat>("btn_use/@holdRepeat");
    hold.onRelease(unowned([steps = steps_]() mutable { steps.push("released"); }));
    tap("btn_use");
    // A ramping tap makes its step at the release, so the order of the two notes matters here.
    EXPECT_EQ(steps_.dump(), R"(["1/0","released"])");
    press("btn_use");
    wait(1);  // three steps, then the step says no
    EXPECT_EQ(steps_.size(), 5u);
    release();
    EXPECT_EQ(steps_[5], "released") << "a hold that ended by itself still hears its release";
}

TEST_F(HoldRepeats, DisablingOrLeavingStopsAHold) {
    Node& page = button(HoldTiming::steady());
    press("btn_use");
    wait(0.6);
    find("btn_use").setEnabled(false);
    wait(1);
    // The press and the step at 0.5 s; the second spent disabled would have brought two more.
    EXPECT_EQ(amounts(), "1 1");
    release();

    find("btn_use").setEnabled(true);
    press("btn_use");
    page.removeFromParent();
    wait(1);
    // Just the step of the press, made before the page was taken away.
    EXPECT_EQ(amounts(), "1");
}

}  // namespace
