/*
 * A single Ticker for the app keeps the motions that have begun and advances them on the runtime's
 * step signal; those whose node is inactive stay in the list and wait.
 */
#include "engine/actions/Motion.h"

#include "base/Runtime.h"
#include "engine/scene/Node.h"

class Motion::Ticker : public Owner {
public:
    Ticker() { Runtime::current().stepped.connect(*this, guarded(&Ticker::tick)); }
    void add(const Ref<Motion>& motion) { motions_.push_back(motion); }

private:
    void tick() {
        // By index: a motion may begin others, which wait for the next step.
        for (size_t i = 0, count = motions_.size(); i < count; ++i) {
            Motion& motion = *motions_[i];
            // Holds the node through the step, even if the motion drops it.
            const Ref<Owner> node = motion.owner();
            if (!motion.isLive() || !node || !node->isActive()) continue;
            if (!protect([&] { motion.advance(static_cast<Node&>(*node)); })) motion.cancel();
        }
        // Removed only after the loop, whose indices must hold.
        std::erase_if(motions_, [](const Ref<Motion>& motion) { return !motion->isLive(); });
    }

    std::vector<Ref<Motion>> motions_;
};

Handle Motion::begin(Node& node, const Ref<Motion>& motion) {
    appInstance<Ticker>().add(motion);
    return node.own(motion);
}
