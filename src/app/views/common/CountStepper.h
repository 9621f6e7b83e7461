#pragma once

#include <limits>
#include <optional>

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
    /// What typing does. A typed number is cut down to a whole one, and the count keeps within the range.
    enum class Typing {
        /// A number above 0 counts; anything else leaves the count as it is.
        Positive,
        /// Any number counts; anything else leaves the count as it is.
        Keep,
        /// Any number counts; anything else shows 0, or the least above it.
        ShowZero,
        /// As `Positive`, with numbers above 999 cut to 999.
        Capped,
    };
    /// A `most` without an upper bound.
    static constexpr int kUnbounded = std::numeric_limits<int>::max();

    /// Adds a stepper beside the label, with the count at `least`.
    static CountStepper& over(Label& label, int least, int most, Size box = {90, 32});

    int getCount() const { return count_; }
    /// Keeps within the range, in which `least` wins when it is empty. Reports a change.
    void setCount(int count);
    void setRange(int least, int most);
    /// Lets a typed zero count, and so give the least.
    void acceptTypedZero() { acceptsZero_ = true; }
    void setTyping(Typing typing) { typing_ = typing; }
    /// What a typed count outside the range does: by default it is brought to its nearer end.
    void setTypedOvershoot(Overshoot overshoot) { typedOvershoot_ = overshoot; }
    /// The count that a typed text asks for, before the range; nothing when it leaves the count as it is.
    static std::optional<int> typedCount(Typing typing, std::string_view text, bool acceptsZero = false);

    /// Both give the button the click sound.
    void bindStep(Node& button, int step, Overshoot overshoot = Overshoot::Clamp);
    void bindMax(Node& button);
    void onCountChanged(Callback<void(int count)> callback) { countChanged_ = std::move(callback); }

private:
    void showLabel(bool shown);
    void takeTyped(const std::string& text);

    Weak<Label> countLabel_;
    Callback<void(int)> countChanged_;
    int count_ = 0;
    int least_ = 0;
    int most_ = 0;
    bool acceptsZero_ = false;
    Typing typing_ = Typing::Positive;
    Overshoot typedOvershoot_ = Overshoot::Clamp;
};
