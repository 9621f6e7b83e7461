#include "engine/actions/ActionRun.h"

#include "base/Runtime.h"

void ActionRun::advance(Node& node) {
    const Ref<Action> action = action_;  // it may stop itself
    if (steps_ == 0) action->start(node);
    const double elapsed = static_cast<double>(++steps_) * kStepSeconds;
    const bool done = elapsed + kTimeTolerance >= action->duration();
    if (done) cancel();  // first, so that a closing call finds the action over
    action->update(node, done ? 1 : elapsed / action->duration());
}
