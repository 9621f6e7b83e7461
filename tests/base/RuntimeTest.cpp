/*
 * Checks what the runtime promises for one step: the order of polled handlers, deferred calls,
 * timers and stepped handlers, and that work added during a step waits for the next. Other tests
 * cover owners and scopes that end while callbacks run, errors thrown in callbacks, and the
 * simulated clock. A step is a sixtieth of a second, so counts of steps below stand for times.
 */
#include "base/Runtime.h"

#include <sanitizer/allocator_interface.h>

#include <thread>

#include "base/Clock.h"
#include "base/Log.h"

namespace {

struct RuntimeTest : testing::Test {
    void step(int count = 1) {
        while (count-- > 0) runtime.step();
    }

    // Declared before the runtime and the owner, so it outlives both and the callbacks that write
    // to it.
    std::string events;
    Runtime runtime;
    Ref<Owner> owner = make<Owner>();
};

// One count per thread, so allocations on other threads do not disturb the test.
thread_local int allocations = 0;

struct Older : Object {
    int value = 0;
};

/// Reaches, as it dies, for a singleton that has died before it.
struct Reviver : Object {
    ~Reviver() override { gameInstance<Older>().value = 1; }
};

struct Newer : Object {
    explicit Newer(int* result) : seen(result) {}
    ~Newer() override { *seen = appInstance<Older>().value; }
    int* seen;
};

}  // namespace

TEST_F(RuntimeTest, RepeatingTimersDoNotDriftAndReportWholeIntervals) {
    for (const double interval : {1.0, 0.1, 0.025, 0.005}) {
        int calls = 0;
        double total = 0;
        Handle timer = owner->every(interval, unowned([&](double elapsed) {
                                        ++calls;
                                        total += elapsed;
                                        // At 0.005 several intervals pass within one step, so that
                                        // timer is called once a step, 6000 times in all, and
                                        // reports more than one interval.
                                        if (interval > kStepSeconds) EXPECT_EQ(elapsed, interval);
                                    }));
        step(6000);
        timer.cancel();
        EXPECT_EQ(calls, std::min(6000, static_cast<int>(std::round(100 / interval))));
        EXPECT_NEAR(total, 100, 1e-6);
    }
}

TEST_F(RuntimeTest, ATimerMayRestartItselfOrDestroyItsOwner) {
    Handle timer;
    timer = owner->everyFrame(unowned([&] {
        events += "a";
        // Cancels the timer whose callback is running and reuses its handle; the new one-shot
        // waits for the next step.
        timer.cancel();
        timer = owner->after(0, unowned([&] {
                                 events += timer.isLive() ? "?" : "b";
                                 owner->after(0, unowned([&] { events += "never"; }));
                                 owner.reset();
                             }));
    }));
    step();
    EXPECT_EQ(events, "a");
    step(3);
    EXPECT_EQ(events, "ab");
    EXPECT_EQ(Subscription::liveCount(), 0);
}

TEST_F(RuntimeTest, TimersWaitForAnInactiveOwner) {
    struct Sleeper : Owner {
        bool isActive() const override { return awake; }
        bool awake = false;
    } sleeper;
    // 0.1 seconds are six steps. The 60 steps asleep do not count, so five awake are too few and
    // the sixth fires.
    sleeper.after(0.1f, unowned([&] { events += "t"; }));
    step(60);
    sleeper.awake = true;
    step(5);
    EXPECT_EQ(events, "");
    step();
    EXPECT_EQ(events, "t");
}

TEST_F(RuntimeTest, AStepRunsInOrderAndWhatItDefersWaits) {
    runtime.stepped.connect(*owner, unowned([&] { events += "s "; }));
    owner->after(0, unowned([&] { events += "t"; }));
    runtime.defer(unowned([&] {
        events += "d";
        runtime.defer(unowned([&] { events += "D"; }));
        owner->after(0, unowned([&] { events += "T"; }));
    }));
    runtime.polled.connect(*owner, unowned([&] { events += "p"; }));
    step(2);
    EXPECT_EQ(events, "pdts pDTs ");
}

TEST_F(RuntimeTest, ASteadyStepAllocatesNothing) {
    owner->everyFrame([] {});
    owner->every(0.05, [] {});
    runtime.polled.connect(*owner, [] {});
    // Lets first-time allocations happen before the count is taken.
    step();
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const int before = allocations;
    step(60);
    EXPECT_EQ(allocations, before);
    owner->after(1, [] {});
    EXPECT_GT(allocations, before);
}

TEST_F(RuntimeTest, AnEndedScopeStopsListeningAtOnceAndDiesWithTheFrame) {
    Signal<> signal;
    const Weak<Owner> model = gameInstance<Owner>();
    // The scope ends while the signal is being emitted, and the second listener, owned by it, is
    // skipped.
    signal.connect(*owner, unowned([&] { runtime.game().end(); }));
    signal.connect(gameInstance<Owner>(), unowned([&] { events += "heard"; }));
    signal.emit();
    EXPECT_EQ(events, "");
    EXPECT_TRUE(model);
    // The ended scope's object lives on until endFrame, yet a lookup already gives another one.
    EXPECT_FALSE(model.is(gameInstance<Owner>()));
    runtime.endFrame();
    EXPECT_FALSE(model);
}

TEST_F(RuntimeTest, DestructorsMayUseSingletonsWhileTheirRuntimeEnds) {
    int seen = 0;
    auto first = std::make_unique<Runtime>();
    appInstance<Reviver>();
    appInstance<Older>().value = 7;
    first->app().put(make<Newer>(&seen));

    Runtime second;
    first.reset();
    // An Older newly made in second would hold 0, so 7 shows that destructors reach the singletons
    // of the runtime that is ending.
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(&Runtime::current(), &second);
    EXPECT_EQ(second.game().find<Older>(), nullptr);
}

TEST_F(RuntimeTest, AFailingCallbackIsReportedOnceAndTheStepGoesOn) {
    Log::setConsoleLevel(Log::Level::Off);
    std::vector<std::string> reports;
    runtime.errorReported.connect(*owner, unowned([&](const std::string& text) {
        reports.push_back(text);
        // A report of this error would call the handler again, without end.
        throw Error("the handler fails too");
    }));
    owner->after(0, [] { throw Error("boom"); });
    owner->after(0, unowned([&] { events += "next"; }));
    step();
    std::thread([] { reportError("on a thread with no runtime"); }).join();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("boom\n"));
    EXPECT_NE(reports[0].find("Runtime::step()"), std::string::npos) << reports[0];
    EXPECT_EQ(events, "next");
    Log::setConsoleLevel(Log::Level::Warning);
}

TEST_F(RuntimeTest, TheSimulatedClockFollowsStepsInItsOwnZone) {
    Clock& clock = Clock::getInstance();
    clock.simulate(1704038399);  // a second before 2024 began at UTC+8
    // 59 steps fall just short of the second, and the 60th crosses into Monday, 1 January.
    step(59);
    EXPECT_EQ(clock.today().year, 2023);
    step();
    const LocalTime time = clock.today();
    EXPECT_EQ(std::tuple(time.year, time.month, time.day, time.hour, time.weekday),
              std::tuple(2024, 1, 1, 0, 1));
    EXPECT_EQ(clock.toEpoch(time), clock.seconds());
}
