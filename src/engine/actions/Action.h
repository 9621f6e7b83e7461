#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/Geometry.h"

class Node;

/// A change over time, run on one node by `Node::runAction`.
class Action : public Object {
public:
    virtual double duration() const = 0;
    /// Reads the node's starting state. Called again for each repetition.
    virtual void start(Node& node) = 0;
    /// Brings the node to `progress`, from 0 to 1.
    virtual void update(Node& node, double progress) = 0;
};

/// `node.runAction(act::sequence({act::delay(1), act::fadeOut(0.3), act::removeSelf()}))`
namespace act {

Ref<Action> delay(double seconds);
Ref<Action> call(Callback<> callback);
Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> spawn(std::vector<Ref<Action>> actions);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);

Ref<Action> moveTo(double seconds, Vec2 position);
Ref<Action> moveBy(double seconds, Vec2 offset);
Ref<Action> jumpTo(double seconds, Vec2 position, float height, int jumps);
Ref<Action> jumpBy(double seconds, Vec2 offset, float height, int jumps);
Ref<Action> scaleTo(double seconds, float scale);
Ref<Action> scaleTo(double seconds, float x, float y);
/// Turns through the whole difference: from 0 to 1080 is three turns.
Ref<Action> rotateTo(double seconds, float degrees);
Ref<Action> rotateBy(double seconds, float degrees);
Ref<Action> fadeTo(double seconds, int opacity);
Ref<Action> fadeIn(double seconds);
Ref<Action> fadeOut(double seconds);
/// Reports the values from `from` to `to`: for bars, rolling numbers and whatever has no action of its own.
Ref<Action> progress(double seconds, double from, double to, Callback<void(double)> apply);
/// Shows the pictures in turn on a `Sprite`, and stays on the last.
Ref<Action> animate(std::vector<std::string> pictures, double secondsEach);

Ref<Action> easeIn(Ref<Action> action, double rate);
Ref<Action> easeOut(Ref<Action> action, double rate);
Ref<Action> easeInOut(Ref<Action> action, double rate);
/// Overshoots a little before it settles.
Ref<Action> easeBackOut(Ref<Action> action);

Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

}  // namespace act
