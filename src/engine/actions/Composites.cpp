/*
 * Builds actions out of other actions: in turn, together, repeated, or at a reshaped pace. Whoever
 * plays the outermost one calls `start`, then `update` with its progress from 0 to 1. Group and
 * Repeat turn that into seconds and hand them to a Stage, which turns them back into the inner
 * action's own progress. Stages remember what has started and finished, so a replay needs `start`
 * first to rewind them, and a finished stage ignores a progress that goes back.
 */
#include <algorithm>

#include "base/Runtime.h"
#include "engine/actions/Action.h"
#include "engine/actions/Motion.h"

namespace {

/// Years: longer than any client runs, yet short enough for a progress to resolve single steps.
constexpr double kForeverSeconds = 1e8;

/// An action that takes up part of another's time. It is started when reached, and completed exactly once.
class Stage {
public:
    Stage(Ref<Action> action, double begin) : action_(std::move(action)), begin_(begin) {}

    double end() const { return begin_ + action_->duration(); }
    void rewind() { started_ = done_ = false; }

    /// True once the action is complete.
    bool advance(Node& node, double time) {
        if (done_) return true;
        if (!std::exchange(started_, true)) action_->start(node);
        // This also holds for an action of no duration as soon as it is reached, which keeps the
        // division below from being by zero.
        done_ = time + kTimeTolerance >= end();
        action_->update(node, done_ ? 1 : std::max(0.0, time - begin_) / action_->duration());
        return done_;
    }

private:
    Ref<Action> action_;
    double begin_;
    bool started_ = false;
    bool done_ = false;
};

class Group : public Action {
public:
    enum class Order { InTurn, Together };

    Group(const std::vector<Ref<Action>>& actions, Order order) : order_(order) {
        for (const Ref<Action>& action : actions) {
            // In turn, actions of 0.5 s and 0.3 s begin at 0 and 0.5, and the group lasts 0.8 s;
            // together both begin at 0, and it lasts 0.5 s.
            stages_.emplace_back(action, order == Order::InTurn ? duration_ : 0);
            duration_ = std::max(duration_, stages_.back().end());
        }
    }

    double duration() const override { return duration_; }
    void start(Node&) override {
        for (Stage& stage : stages_) stage.rewind();
    }
    void update(Node& node, double progress) override {
        const double time = std::max(0.0, progress) * duration_;
        for (Stage& stage : stages_) {
            // In turn, an unfinished stage holds back those after it. A long step may complete
            // several, each before the next one starts.
            if (!stage.advance(node, time) && order_ == Order::InTurn) return;
        }
    }

private:
    std::vector<Stage> stages_;
    Order order_;
    double duration_ = 0;
};

class Repeat : public Action {
public:
    Repeat(Ref<Action> action, int64_t times) : round_(std::move(action), 0), times_(times) {}

    double duration() const override { return round_.end() * static_cast<double>(times_); }
    void start(Node&) override {
        round_.rewind();
        completed_ = 0;
    }
    void update(Node& node, double progress) override {
        const double time = std::max(0.0, progress) * duration();
        while (completed_ < times_) {
            // With rounds of 0.1 s, a first update at 0.25 s completes two and takes the third
            // halfway. At progress 1 the loop completes all the rounds left.
            if (!round_.advance(node, time - round_.end() * static_cast<double>(completed_))) return;
            round_.rewind();
            ++completed_;
            // The next round begins in the next step, unless it is overdue: a call may have stopped all this.
            const double overdue = time - round_.end() * static_cast<double>(completed_);
            if (progress < 1 && overdue < std::min(round_.end(), kStepSeconds)) return;
        }
    }

private:
    Stage round_;
    int64_t times_;
    int64_t completed_ = 0;
};

template <class Curve>
class Ease : public Action {
public:
    Ease(Ref<Action> action, Curve curve) : action_(std::move(action)), curve_(curve) {}

    double duration() const override { return action_->duration(); }
    void start(Node& node) override { action_->start(node); }
    void update(Node& node, double progress) override {
        // The end is exactly 1, whatever the curve's rounding, so that the inner action completes.
        action_->update(node, progress >= 1 ? 1 : curve_(std::max(0.0, progress)));
    }

private:
    Ref<Action> action_;
    Curve curve_;
};

template <class Curve>
Ref<Action> ease(Ref<Action> action, Curve curve) {
    return make<Ease<Curve>>(std::move(action), curve);
}

}  // namespace

namespace act {

Ref<Action> sequence(std::vector<Ref<Action>> actions) {
    return make<Group>(actions, Group::Order::InTurn);
}

Ref<Action> spawn(std::vector<Ref<Action>> actions) {
    return make<Group>(actions, Group::Order::Together);
}

Ref<Action> repeat(Ref<Action> action, int times) {
    return make<Repeat>(std::move(action), std::max(times, 0));
}

Ref<Action> repeatForever(Ref<Action> action) {
    // An action of no duration would make the division below one by zero; the delay beside it
    // stretches each round to at least a step.
    if (action->duration() < kStepSeconds) action = spawn({action, delay(kStepSeconds)});
    const auto times = static_cast<int64_t>(std::ceil(kForeverSeconds / action->duration()));
    return make<Repeat>(std::move(action), times);
}

Ref<Action> easeIn(Ref<Action> action, double rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Ref<Action> easeOut(Ref<Action> action, double rate) {
    return ease(std::move(action), [rate](double t) { return 1 - std::pow(1 - t, rate); });
}

Ref<Action> easeInOut(Ref<Action> action, double rate) {
    return ease(std::move(action), [rate](double t) {
        // The halves meet at 0.5. At rate 2, a t of 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Ref<Action> easeBackOut(Ref<Action> action) {
    return ease(std::move(action), [](double t) {
        constexpr double kOvershoot = 1.70158;  // a tenth beyond the goal
        const double left = t - 1;
        // At a t of 0.5 this is about 1.09: the inner action is taken past its goal, then back to
        // it.
        return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
    });
}

}  // namespace act
