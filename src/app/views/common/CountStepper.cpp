/*
 * Keeps a whole number within a range and writes it to a label, whether it comes from buttons,
 * from typing or from the caller. Typed text is first turned into a number by the chosen typing
 * rule, then checked against the range. Every change ends in `setCount`, the one place that
 * clamps, updates the label and reports. The edit box itself holds text only while the player
 * types.
 */
#include "app/views/common/CountStepper.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/widgets/Arrangement.h"

namespace {

/// Whatever can be typed fits an `int`.
constexpr int kMostDigits = 9;
constexpr double kMostTyped = 999'999'999;
constexpr int kMostCapped = 999;

}  // namespace

// The box becomes a sibling of the label, centred on it and at its z-order; a label named
// "Text_Num" gets a box named "Text_Num_edit".
CountStepper& CountStepper::over(Label& label, int least, int most, Size box) {
    if (!label.getParent()) throw Error("a count label needs a parent");
    CountStepper& stepper = label.getParent()->addChild(make<CountStepper>(), label.getLocalZOrder());
    stepper.countLabel_ = label;
    stepper.setName(label.getName() + "_edit");
    stepper.setPicture("");
    stepper.setContentSize(box);
    stepper.setFontSize(label.getFontSize());
    stepper.setAlignment(Align::Center);
    stepper.setNumeric(true);
    stepper.setMaxLength(kMostDigits);
    stepper.onBegan(stepper.guarded([self = Weak(stepper)] { self.lock()->showLabel(false); }));
    stepper.onEnded(stepper.guarded([self = Weak(stepper)] { self.lock()->showLabel(true); }));
    stepper.onChanged(stepper.guarded(&CountStepper::takeTyped));

    // Set directly, so that `setRange` finds the count already at `least` and writes the label
    // without reporting a change.
    stepper.count_ = least;
    stepper.setRange(least, most);
    centerAt(stepper, label.getBoundingBox().center());
    return stepper;
}

void CountStepper::setCount(int count) {
    // The lower bound is applied last, so it wins in an empty range: 5 in a range from 1 to 0
    // becomes 0, then 1.
    count = std::max(std::min(count, most_), least_);
    if (const Ref<Label> label = countLabel_.lock()) label->setNumber(count);
    // The new count is stored before the callback runs, so `getCount` gives the new value inside
    // it.
    if (std::exchange(count_, count) != count) countChanged_(count);
}

void CountStepper::setRange(int least, int most) {
    least_ = least;
    most_ = most;
    setCount(count_);
}

void CountStepper::bindStep(Node& button, int step, Overshoot overshoot) {
    button.onClick(Sound::Click, guarded([this, step, overshoot] {
                       // Added in 64 bits, since with `kUnbounded` the sum could overflow an
                       // `int`.
                       const int64_t wanted = int64_t{count_} + step;
                       // In a range of 1 to 99, a step of 10 from 95 asks for 105: `Clamp` gives
                       // 99, `Ignore` stays at 95.
                       if (wanted >= least_ && wanted <= most_)
                           setCount(static_cast<int>(wanted));
                       else if (overshoot == Overshoot::Clamp)
                           setCount(step > 0 ? most_ : least_);
                   }));
}

void CountStepper::bindMax(Node& button) {
    // Reads `most_` at the click, so a later `setRange` counts.
    button.onClick(Sound::Click, guarded([this] { setCount(most_); }));
}

void CountStepper::showLabel(bool shown) {
    setText("");
    if (const Ref<Label> label = countLabel_.lock()) label->setOpacity(shown ? 255 : 0);
}

std::optional<int> CountStepper::typedCount(Typing typing, std::string_view text, bool acceptsZero) {
    const std::optional<double> number = parseReal(text);
    if (!number) return typing == Typing::ShowZero ? std::optional(0) : std::nullopt;
    // Rounded down and clamped while still a double, because converting one that does not fit an
    // `int` is undefined. "12.7" gives 12.
    const int typed = static_cast<int>(std::clamp<double>(std::floor(*number), -kMostTyped, kMostTyped));
    switch (typing) {
        case Typing::Keep:
        case Typing::ShowZero: return typed;
        // "1500" gives 999; "0" gives nothing.
        case Typing::Capped: return typed > 0 ? std::optional(std::min(typed, kMostCapped)) : std::nullopt;
        case Typing::Positive:
            return typed > 0 || (typed == 0 && acceptsZero) ? std::optional(typed) : std::nullopt;
    }
    return std::nullopt;
}

void CountStepper::takeTyped(const std::string& text) {
    const std::optional<int> count = typedCount(typing_, text, acceptsZero_);
    if (!count) return;
    // Tested before `setCount`, which would bring the number to the nearer end.
    if (typedOvershoot_ == Overshoot::Ignore && (*count < least_ || *count > most_)) return;
    setCount(*count);
}
