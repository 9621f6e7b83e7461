#pragma once

#include "base/Owner.h"

class Node;

/// Absorbs the error of adding up steps, so that 0.1 s is six steps and not seven.
inline constexpr double kTimeTolerance = 1e-5;

/// An action or a clip under way. It advances once a step, after the timers, while its node is running.
class Motion : public Subscription {
public:
    /// Motions advance in the order in which they began.
    static Handle begin(Node& node, const Ref<Motion>& motion);

protected:
    /// One step. A motion that throws is ended.
    virtual void advance(Node& node) = 0;

private:
    class Ticker;
};
