#include "base/Scheduler.h"

#include <cmath>

#include "base/Runtime.h"

namespace {

/// Absorbs the error of decimal intervals, floats among them: 0.1f is six steps, not seven.
constexpr double kToleranceSeconds = 1e-5;

}  // namespace

Timer::Timer(double seconds, Callback<> once) : interval_(seconds), repeats_(false), once_(std::move(once)) {}

Timer::Timer(double seconds, Callback<void(double)> repeating)
    : interval_(seconds > 0 ? seconds : kStepSeconds), repeats_(true), repeating_(std::move(repeating)) {}

void Timer::tick() {
    const Ref<Owner> holder = owner();
    if (!isLive() || !holder || !holder->isActive()) return;
    const double elapsed = static_cast<double>(++steps_) * kStepSeconds + kToleranceSeconds;

    if (repeats_) {
        const double due = std::floor(elapsed / interval_) - intervalsReported_;
        if (due < 1) return;
        intervalsReported_ += due;
        repeating_(due * interval_);
    } else if (elapsed >= interval_) {
        const Callback<> callback = once_;
        cancel();  // first, so that the callback finds its handle free
        callback();
    }
}

void Timer::onCancel() {
    once_ = nullptr;
    repeating_ = nullptr;
}

void Scheduler::beginStep() {
    std::erase_if(timers_, [](const Ref<Timer>& timer) { return !timer->isLive(); });
    ticking_ = timers_.size();
}

void Scheduler::tick() {
    // By index, since a callback may start timers.
    for (size_t i = 0; i < ticking_; ++i) Ref(timers_[i])->tick();
}

void Scheduler::cancelAll() {
    ticking_ = 0;
    for (const Ref<Timer>& timer : std::exchange(timers_, {})) timer->cancel();
}
