/*
 * Tests the forms of the countdown label by moving simulated time and reading the text after each
 * wait. A form decides when the text changes and what is shown at the start. The note given as end
 * handler is read back with heard(), which also clears it, so a later check sees only new endings.
 */
#include "app/views/common/CountdownLabel.h"
#include "tests/engine/SceneFixture.h"

namespace {

using CountdownForms = SceneFixture;

// Shows the bare number of seconds, so the checks see exactly what the label was given.
std::string plain(int64_t seconds) {
    return std::to_string(seconds);
}

TEST_F(CountdownForms, ACountUpStopsAtItsCap) {
    show(R"(<text name="online"/>)");
    auto& label = find<Label>("online");
    CountdownLabel::countUp(label, 4498, 4500);
    // 4498 seconds are 01:14:58 and the cap of 4500 is 01:15:00, reached after two seconds and
    // then held.
    for (const char* shown : {"01:14:58", "01:14:59", "01:15:00", "01:15:00"}) {
        EXPECT_EQ(text("online"), shown);
        wait(1);
    }
    CountdownLabel::countUp(label, 5000, 4500);
    EXPECT_EQ(text("online"), "01:15:00");
    // A cap of 0 is a real limit and does not mean that there is none.
    CountdownLabel::countUp(label, 7, 0);
    wait(2);
    EXPECT_EQ(text("online"), "00:00:00");
}

TEST_F(CountdownForms, AMinuteCountMeetsTheWholeMinutesAndStopsAtNothing) {
    show(R"(<text name="left"/>)");
    CountdownLabel::start(find<Label>("left"), 125, {plain}, note("ended"), CountdownForm::ByMinute);
    EXPECT_EQ(text("left"), "125");
    wait(4.9);
    EXPECT_EQ(text("left"), "125");
    // The first text lasts only the 5 seconds down to 120, and from there the steps are whole
    // minutes. The waits reach 5.1, 65.1, 125.1 and 185.1 seconds, the last one past the end.
    for (const char* shown : {"120", "60", "0", "0"}) {
        wait(shown == std::string_view("120") ? 0.2 : 60);
        EXPECT_EQ(text("left"), shown);
    }
    EXPECT_EQ(heard(), "ended");
    CountdownLabel::start(find<Label>("left"), 0, {plain}, note("ended"), CountdownForm::ByMinute);
    // Even with nothing left, the end is told on the next frame and not from within start(), so a
    // caller can finish its own setup first.
    EXPECT_EQ(heard(), "");
    step();
    EXPECT_EQ(heard(), "ended");
}

TEST_F(CountdownForms, AFrameCountShowsWholeSecondsRoundedUp) {
    show(R"(<text name="left"/>)");
    CountdownLabel::start(find<Label>("left"), 90, {}, note("ended"), CountdownForm::EveryFrame);
    step();
    EXPECT_EQ(text("left"), "00:01:30");
    wait(0.5);
    // 89.5 seconds are left and round up to 90. After 1.1 seconds 88.9 are left, which show as 89.
    EXPECT_EQ(text("left"), "00:01:30");
    wait(0.6);
    EXPECT_EQ(text("left"), "00:01:29");
    wait(89);
    EXPECT_EQ(text("left"), "00:00:00");
    EXPECT_EQ(heard(), "ended");
}

TEST_F(CountdownForms, AStepAtOnceHidesItsLabelWhenNothingIsLeft) {
    show(R"(<node><text name="left"/></node>)");
    auto& label = find<Label>("left");
    CountdownLabel::start(label, 3, {plain}, note("ended"), CountdownForm::StepAtOnce);
    // This form takes off the first second at once: 3 shows as 2, and the end comes after two
    // seconds, not three.
    EXPECT_EQ(text("left"), "2");
    wait(1);
    EXPECT_EQ(text("left"), "1");
    wait(1);
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(heard(), "ended");

    CountdownLabel::start(label, 5, {plain}, note("ended"), CountdownForm::StepAtOnce);
    EXPECT_TRUE(label.isVisible()) << "a count with time left shows the label that an end hid";
    EXPECT_EQ(text("left"), "4");
    CountdownLabel::start(label, 1, {plain}, note("ended"), CountdownForm::StepAtOnce);
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(heard(), "");
    step();
    EXPECT_EQ(heard(), "ended");
}

TEST_F(CountdownForms, ACountAfterASecondShowsNothingFirstAndARetimeKeepsItsBeat) {
    show(R"(<text name="left" text="old"/>)");
    auto& label = find<Label>("left");
    CountdownLabel::start(label, 3601, {}, note("ended"), CountdownForm::AfterASecond);
    EXPECT_EQ(text("left"), "");
    wait(1);
    EXPECT_EQ(text("left"), "01:00:00");
    wait(0.5);
    // The new time waits for the running beat. The text stays until the full second is over, then
    // shows 2 less 1, and the end follows one second later.
    EXPECT_TRUE(CountdownLabel::retime(label, 2));
    EXPECT_EQ(text("left"), "01:00:00");
    wait(0.5);
    EXPECT_EQ(text("left"), "00:00:01");
    EXPECT_EQ(heard(), "");
    wait(1);
    EXPECT_EQ(heard(), "ended");
    EXPECT_FALSE(CountdownLabel::retime(label, 5)) << "nothing runs";
}

}  // namespace
