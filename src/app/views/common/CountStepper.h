#pragma once

#include "engine/widgets/EditBox.h"

/// A count that the player steps with buttons or types. It is an unseen numeric box over the label that shows
/// it.
///
///     stepper_ = CountStepper::over(find<Label>("Text_Num"), 1, pile);
///     stepper_->bindStep(find("Button_AddOne"), 1);
///     stepper_->onCountChanged(guarded(&Shop::showTotal));
class CountStepper : public EditBox {
public:
    /// What a step does that would leave the range.
    enum class Overshoot { Clamp, Ignore };

    /// Adds a stepper beside the label, with the count at `least`.
    static CountStepper& over(Label& label, int least, int most, Size box = {90, 32});

    int getCount() const { return count_; }
    /// Keeps within the range, in which `least` wins when it is empty. Reports a change.
    void setCount(int count);
    void setRange(int least, int most);
    /// Lets a typed zero count, and so give the least.
    void acceptTypedZero() { acceptsZero_ = true; }

    /// Both give the button the click sound.
    void bindStep(Node& button, int step, Overshoot overshoot = Overshoot::Clamp);
    void bindMax(Node& button);
    void onCountChanged(Callback<void(int count)> callback) { countChanged_ = std::move(callback); }

private:
    void showLabel(bool shown);
    /// Anything but a number leaves the count as it is, and so does zero unless it is accepted.
    void takeTyped(const std::string& text);

    Weak<Label> countLabel_;
    Callback<void(int)> countChanged_;
    int count_ = 0;
    int least_ = 0;
    int most_ = 0;
    bool acceptsZero_ = false;
};
