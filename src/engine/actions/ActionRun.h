/*
 * Binds an action to the motion that steps it; cancelling drops this reference, so `action_` is
 * empty from then on.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Motion.h"

/// Plays one action on its node.
class ActionRun : public Motion {
public:
    ActionRun(Ref<Action> action, int tag) : action_(std::move(action)), tag_(tag) {}
    int tag() const { return tag_; }

private:
    void advance(Node& node) override;
    void onCancel() override { action_.reset(); }

    Ref<Action> action_;
    int tag_;
    int64_t steps_ = 0;
};
