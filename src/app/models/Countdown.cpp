/*
 * Ticks once a second on the owner's timer and stops before calling `onZero`, so a count started
 * there isn't cancelled.
 */
#include "app/models/Countdown.h"

#include <algorithm>

void Countdown::start(Owner& owner, int seconds, Callback<> onZero) {
    timer_.cancel();
    secondsLeft_ = std::max(seconds, 0);
    timer_ = owner.every(1, owner.guarded([this, onZero] {
        // From 3 the third tick ends it; from 0 or 1 the first does.
        if (--secondsLeft_ > 0) return;
        stop();
        onZero();
    }));
}

void Countdown::stop() {
    timer_.cancel();
    secondsLeft_ = 0;
}
