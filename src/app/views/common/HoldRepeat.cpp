/*
 * Turns the touch phases of a button into steps. A press steps at once or starts the tap timer,
 * whose end starts the repeat timer, and the answer to a repeated step decides whether the repeat
 * goes on. The phases share the two timers and the counters, which start afresh with each press.
 */
#include "app/views/common/HoldRepeat.h"

namespace {

constexpr const char* kName = "@holdRepeat";

}  // namespace

HoldRepeat& HoldRepeat::attach(Node& button, HoldTiming timing, Callback<bool(int64_t, int)> step) {
    // A second attach to the same button replaces the first.
    button.removeChildByName(kName);
    const auto hold = make<HoldRepeat>();
    hold->setName(kName);
    hold->timing_ = timing;
    hold->step_ = std::move(step);
    button.onTouch(hold->guarded(&HoldRepeat::touched));
    return button.addChild(hold);
}

HoldRepeat& HoldRepeat::onRelease(Callback<void()> released) {
    released_ = std::move(released);
    return *this;
}

Ref<Node> HoldRepeat::cloneSelf() const {
    return make<HoldRepeat>(*this);
}

void HoldRepeat::onExit() {
    reset();
    Node::onExit();
}

void HoldRepeat::touched(TouchPhase phase, const Touch& /*touch*/) {
    switch (phase) {
        case TouchPhase::Began:
            reset();
            pressed_ = true;
            if (timing_.tapUnder > 0) {
                tapTimer_ = after(timing_.tapUnder, guarded(&HoldRepeat::startRepeating));
            } else if (act(1)) {
                repeat_ = every(timing_.interval, guarded(&HoldRepeat::tick));
            }
            break;
        case TouchPhase::Moved: break;
        case TouchPhase::Ended: {
            // Read before `reset` cancels the timer. Still live, it means that no step was made
            // yet, so the tap's one step follows; with `tapUnder` 0 it never ran, and the release
            // adds none.
            const bool tapped = tapTimer_.isLive();
            reset();
            if (tapped) step_(1, 0);
            if (released_) released_();
            break;
        }
        case TouchPhase::Cancelled:
            reset();
            if (released_) released_();
            break;
    }
}

void HoldRepeat::startRepeating() {
    repeat_ = every(timing_.interval, guarded(&HoldRepeat::tick));
}

void HoldRepeat::tick(double seconds) {
    const Node* button = getParent();
    if (!pressed_ || !button || !button->canTakeTouches()) return reset();
    if (!act(count_ * count_)) return repeat_.cancel();
    if (timing_.rampEvery <= 0) return;
    ramped_ += seconds;
    // With the default timing, ten ticks of 0.05 s ask for 1 each, then `count_` is 2 and the next
    // ten ask for 4. The 1e-9 absorbs the rounding error of the sum, which could otherwise delay
    // the rise by a tick.
    if (ramped_ + 1e-9 >= timing_.rampEvery) {
        ramped_ = 0;
        ++count_;
    }
}

bool HoldRepeat::act(int64_t amount) {
    const bool goesOn = step_(amount, steps_);
    if (goesOn) ++steps_;
    return goesOn;
}

void HoldRepeat::reset() {
    tapTimer_.cancel();
    repeat_.cancel();
    count_ = 1;
    ramped_ = 0;
    steps_ = 0;
    pressed_ = false;
}
