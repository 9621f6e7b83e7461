#pragma once

#include <vector>

#include "base/Owner.h"

/// Counts whole steps, so that no rounding error adds up. Made through `Owner`.
class Timer final : public Subscription {
public:
    Timer(double seconds, Callback<> once);
    /// An interval of 0 or less means every step.
    Timer(double seconds, Callback<void(double)> repeating);

    void tick();

private:
    void onCancel() override;

    double interval_;
    int64_t steps_ = 0;
    double intervalsReported_ = 0;
    bool repeats_;
    Callback<> once_;
    Callback<void(double)> repeating_;
};

/// A runtime's timers. They tick in the order in which they were started.
class Scheduler final : public Object {
public:
    void add(Ref<Timer> timer) { timers_.push_back(std::move(timer)); }
    /// Timers that are added from here on wait for the next step.
    void beginStep();
    void tick();
    void cancelAll();

private:
    std::vector<Ref<Timer>> timers_;
    size_t ticking_ = 0;
};
