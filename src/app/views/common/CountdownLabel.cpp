/*
 * Runs a timer as a named child of the node it writes to. `run` replaces any earlier countdown
 * there, sets up the new one, and adds it; entering the scene then subscribes the step that suits
 * its form. Each step moves `left_` and passes the rounded value to `show_`. A count down finishes
 * through `end`, while a count up merely stops its steps at the cap. The static methods find the
 * running countdown again by its name.
 */
#include "app/views/common/CountdownLabel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kName = "@countdown";
constexpr int64_t kMinute = 60;

}  // namespace

void CountdownLabel::start(Label& label, int64_t seconds, CountdownText text, Callback<> ended,
                           CountdownForm form) {
    // Held weakly, because the label owns the countdown, which owns this callback: a strong
    // reference would keep the label alive through itself.
    const auto show = [weak = Weak<Label>(label), text = std::move(text)](int64_t left) {
        weak.lock()->setString(text.prefix + text.format(left) + text.suffix);
    };
    run(label, seconds, label.guarded(show), std::move(ended), form);
    if (form == CountdownForm::AfterASecond) label.setString("");
}

void CountdownLabel::countUp(Label& label, int64_t seconds, int64_t cap, CountdownText text) {
    const auto show = [weak = Weak<Label>(label), text = std::move(text)](int64_t count) {
        weak.lock()->setString(text.prefix + text.format(count) + text.suffix);
    };
    run(label, seconds, label.guarded(show), {}, CountdownForm::UpToCap, cap);
}

void CountdownLabel::run(Node& host, int64_t seconds, Callback<void(int64_t)> show, Callback<> ended,
                         CountdownForm form, int64_t cap) {
    stop(host);
    const auto countdown = make<CountdownLabel>();
    countdown->setName(kName);
    countdown->form_ = form;
    countdown->cap_ = std::max<int64_t>(cap, 0);
    // A count up that starts beyond its cap starts at the cap: 80 with a cap of 60 shows 60.
    const int64_t start = form == CountdownForm::UpToCap ? std::min(seconds, countdown->cap_) : seconds;
    countdown->left_ = static_cast<double>(std::max<int64_t>(start, 0));
    // 150 seconds leave 30 odd ones: 150 shows at once, 120 after 30 seconds, then 60 and 0 at
    // one-minute steps.
    countdown->odd_ = form == CountdownForm::ByMinute ? static_cast<int64_t>(countdown->left_) % kMinute : 0;
    countdown->show_ = std::move(show);
    countdown->ended_ = std::move(ended);
    // Ten seconds show as 9 at once; a single second leaves nothing, so the host is hidden
    // instead.
    if (form == CountdownForm::StepAtOnce) countdown->left_ = std::max(countdown->left_ - 1, 0.0);
    // With nothing left, the first step ends it: `ended` never runs inside this call.
    if (form == CountdownForm::StepAtOnce && countdown->left_ <= 0) {
        host.setVisible(false);
    } else if (form != CountdownForm::AfterASecond) {
        // A count with time left shows a label that an earlier end hid.
        if (form == CountdownForm::StepAtOnce) host.setVisible(true);
        countdown->show_(countdown->shown());
    }
    // Added last, since `onEnter` chooses its timer from the fields set above.
    host.addChild(countdown);
}

bool CountdownLabel::retime(Node& host, int64_t seconds) {
    auto* countdown = dynamic_cast<CountdownLabel*>(host.getChildByName(kName));
    // A time of 0 or less is refused and leaves the running count as it was.
    if (!countdown || seconds <= 0) return false;
    countdown->left_ = static_cast<double>(seconds);
    return true;
}

void CountdownLabel::stop(Node& host) {
    host.removeChildByName(kName);
}

int64_t CountdownLabel::secondsLeft(const Node& host) {
    const auto* countdown = dynamic_cast<const CountdownLabel*>(host.getChildByName(kName));
    return countdown ? countdown->shown() : 0;
}

Ref<Node> CountdownLabel::cloneSelf() const {
    return make<CountdownLabel>(*this);
}

int64_t CountdownLabel::shown() const {
    // Rounded up, so 0.2 seconds still show as 1, and 0 appears only when nothing is left.
    return static_cast<int64_t>(std::ceil(left_));
}

void CountdownLabel::onEnter() {
    using enum CountdownForm;
    switch (form_) {
        case EverySecond:
        case AfterASecond:
        // With nothing left the interval is 0 instead of 1, so the end does not wait another
        // second.
        case StepAtOnce: every(left_ > 0 ? 1 : 0, guarded(&CountdownLabel::tick)); break;
        case UpToCap:
            if (left_ < static_cast<double>(cap_)) every(1, guarded(&CountdownLabel::tick));
            break;
        case ByMinute:
            if (odd_ > 0) {
                // This wait happens once, and hands `minute` its own length as the time passed.
                after(static_cast<double>(odd_), guarded([this] { minute(static_cast<double>(odd_)); }));
            } else {
                every(left_ > 0 ? kMinute : 0, guarded(&CountdownLabel::minute));
            }
            break;
        case EveryFrame: everyFrame(guarded(&CountdownLabel::frame)); break;
    }
}

void CountdownLabel::tick(double seconds) {
    if (form_ == CountdownForm::UpToCap) {
        left_ = std::min(left_ + seconds, static_cast<double>(cap_));
        show_(shown());
        // The node stays in place, so `secondsLeft` goes on giving the cap.
        if (left_ >= static_cast<double>(cap_)) endSubscriptions();
        return;
    }
    left_ = std::max(left_ - seconds, 0.0);
    if (form_ == CountdownForm::StepAtOnce && left_ <= 0) {
        // The host must be hidden before `end`, which detaches this node from it.
        if (Node* host = getParent()) host->setVisible(false);
        return end();
    }
    // The last value is shown before `end`, so a text that `ended_` writes to the label is not
    // overwritten.
    show_(shown());
    if (left_ <= 0) end();
}

void CountdownLabel::minute(double seconds) {
    left_ = std::max(std::floor(left_ - seconds), 0.0);
    show_(shown());
    if (left_ <= 0) return end();
    // Clearing `odd_` makes the change to the regular one-minute beat happen just once.
    if (std::exchange(odd_, 0) > 0) every(kMinute, guarded(&CountdownLabel::minute));
}

void CountdownLabel::frame(double seconds) {
    const int64_t before = shown();
    // Going from 5.01 to 4.99 changes the shown value from 6 to 5, and only such a crossing
    // redraws.
    left_ = std::max(left_ - seconds, 0.0);
    // What is shown changes once a second; redrawing a text every frame would cost far more than counting.
    if (shown() != before) show_(shown());
    if (left_ <= 0) end();
}

void CountdownLabel::end() {
    // `show_` may have stopped or replaced this countdown, or taken its host out of the scene;
    // then there is no end to report.
    if (!isRunning()) return;
    // Detached before the report, so inside `ended_` the host already counts as having no
    // countdown.
    removeFromParent();
    ended_();
}
