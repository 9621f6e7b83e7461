#pragma once

#include "base/Owner.h"

/// Whole seconds that run down to 0. It is a member of the owner whose timer it uses.
class Countdown {
public:
    /// Replaces a count that is running. `onZero` is called on the tick that ends it, a second away at least.
    void start(Owner& owner, int seconds, Callback<> onZero = {});
    /// Ends the count at 0 without calling anyone.
    void stop();
    int secondsLeft() const { return secondsLeft_; }

private:
    int secondsLeft_ = 0;
    Handle timer_;
};
