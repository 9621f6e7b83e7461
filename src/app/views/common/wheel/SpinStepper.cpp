/*
 * Moves a highlight round a wheel by counting an index up to an end and folding it into a slot
 * number. spin() works out the start and the end and adds the stepper to the host, where frame()
 * gathers time and reports each step to `lit`. The stepper's fixed name lets stop() and of() find
 * it on the host.
 */
#include "app/views/common/wheel/SpinStepper.h"

#include "base/Random.h"

namespace {

constexpr const char* kName = "@spin";
constexpr double kTick = 0.1;
constexpr double kSpeedUp = 0.8;
constexpr double kSlowDown = 1.15;

}  // namespace

int SpinStepper::targetOf(const Json& drawlist, int idx) {
    int position = 0;
    for (const Json& entry : drawlist) {
        ++position;
        if (entry["tagid"].toInt() == idx) return position;
    }
    return idx;
}

bool SpinStepper::spin(Node& host, SpinPlan plan, Callback<void(int, bool)> lit) {
    // Comes before the check, so a plan that is refused still ends the running spin.
    stop(host);
    if (plan.slots <= 0 || plan.target < 1 || plan.target > plan.slots) return false;
    const auto stepper = make<SpinStepper>();
    stepper->setName(kName);
    stepper->plan_ = plan;
    stepper->lit_ = std::move(lit);
    stepper->start_ =
        plan.start == SpinPlan::Start::Random ? Random::getInstance().between(1, plan.slots) : 1;
    stepper->index_ = stepper->start_;
    // With 12 slots, 3 rounds and target 5 the end is index 41, which frame() folds back to slot
    // (41 - 1) % 12 + 1 = 5.
    stepper->end_ = std::max(plan.rounds, 0) * plan.slots + plan.target;
    // A start past the end, with no rounds, goes round once.
    if (stepper->end_ <= stepper->start_) stepper->end_ += plan.slots;
    stepper->remaining_ = stepper->end_ - stepper->start_ + 1;
    stepper->elapsed_ = plan.firstStepAtOnce ? kTick : 0;
    host.addChild(stepper);
    return true;
}

void SpinStepper::stop(Node& host) {
    host.removeChildByName(kName);
}

const SpinStepper* SpinStepper::of(const Node& host) {
    return dynamic_cast<const SpinStepper*>(host.getChildByName(kName));
}

Ref<Node> SpinStepper::cloneSelf() const {
    return make<SpinStepper>(*this);
}

void SpinStepper::onEnter() {
    everyFrame(guarded(&SpinStepper::frame));
}

void SpinStepper::frame(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ <= tick_) return;
    // The surplus is carried over, so uneven frames do not slow the spin.
    elapsed_ -= tick_;
    ++steps_;
    --remaining_;
    if (plan_.pace == SpinPlan::Pace::Varied) {
        if (steps_ <= plan_.slots / 2.0) {
            tick_ *= kSpeedUp;
        } else if (remaining_ < plan_.slots) {
            tick_ *= kSlowDown;
        }
    }
    ++index_;
    const bool last = index_ >= end_;
    const int slot = (index_ - 1) % plan_.slots + 1;
    if (!last) return lit_(slot, false);
    // Removal may destroy this stepper and lit_ with it, so the callback is copied out first.
    // Calling it after the removal means the host no longer counts as spinning when it hears of
    // the last slot.
    const Callback<void(int, bool)> lit = lit_;
    removeFromParent();
    lit(slot, true);
}
