/*
 * Builds the basic actions from one template: `start` reads a value from the node, and each
 * `update` hands it to a function together with the progress. As `start` runs again for each
 * repetition, a repeated action sets out from where the node then is. Actions without a starting
 * value go through `timed`. Those of zero length do their work in the one update that `ActionRun`
 * gives them, at progress 1.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace {

/// Reads a starting value from the node, and hands it to `apply` with each progress.
template <class Read, class Apply>
class Tween : public Action {
public:
    // A negative duration becomes 0, so the action ends in its first step.
    Tween(double seconds, Read read, Apply apply)
        : seconds_(seconds > 0 ? seconds : 0), read_(read), apply_(std::move(apply)) {}

    double duration() const override { return seconds_; }
    void start(Node& node) override { from_ = read_(node); }
    // `from_` is passed as an lvalue, which lets `jumpBy` take it by reference and keep its course
    // there between updates.
    void update(Node& node, double progress) override { apply_(node, from_, progress); }

private:
    double seconds_;
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Ref<Action> tween(double seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

/// An action that needs no starting value.
template <class Apply>
Ref<Action> timed(double seconds, Apply apply) {
    // The 0 merely fills the place of the starting value.
    return tween(
        seconds, [](Node&) { return 0; }, [apply](Node& node, int, double t) { apply(node, t); });
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, double progress) {
    const auto t = static_cast<float>(progress);
    // At progress 1 this is `from * 0 + to`; the form `from + (to - from) * t` could miss the end
    // by a rounding error.
    return from * (1 - t) + to * t;
}

Vec2 hop(float height, int jumps, double progress) {
    // One parabola for each jump, highest at its middle. With height 20 and 2 jumps, progress 0.25
    // gives phase 0.5 and 20 up; 0.5 and 1 give phase 0, back on the ground. With 0 jumps the
    // phase stays 0, on which `moveTo` and `moveBy` rely.
    const double phase = std::fmod(progress * jumps, 1);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 positionOf(Node& node) {
    return node.getPosition();
}

float rotationOf(Node& node) {
    return node.getRotation();
}

/// Where a relative move set out from, and where it last left the node.
struct Course {
    Vec2 origin;
    Vec2 last;
};

}  // namespace

namespace act {

Ref<Action> delay(double seconds) {
    return timed(seconds, [](Node&, double) {});
}

Ref<Action> call(Callback<> callback) {
    // The callback runs on every update, so the zero length is what makes it a single call.
    return timed(0, [callback](Node&, double) { callback(); });
}

Ref<Action> moveTo(double seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Ref<Action> moveBy(double seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Ref<Action> jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, positionOf, [=](Node& node, Vec2 from, double t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Ref<Action> jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    // Both points start out equal, so the first correction is nothing unless the node has moved
    // since.
    const auto setOut = [](Node& node) { return Course{node.getPosition(), node.getPosition()}; };
    return tween(seconds, setOut, [=](Node& node, Course& course, double t) {
        // Whatever else moved the node meanwhile adds up with this.
        course.origin = course.origin + (node.getPosition() - course.last);
        // Setting out from x 0 with offset 100, a push of 10 by something else moves the origin to
        // 10, and half way the node stands at 60 instead of 50.
        course.last = course.origin + offset * static_cast<float>(t) + hop(height, jumps, t);
        node.setPosition(course.last);
    });
}

Ref<Action> scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(double seconds, float x, float y) {
    const auto scaleOf = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return tween(seconds, scaleOf, [=](Node& node, Vec2 from, double t) {
        node.setScale(mix(from.x, x, t), mix(from.y, y, t));
    });
}

Ref<Action> rotateTo(double seconds, float degrees) {
    return tween(seconds, rotationOf,
                 [=](Node& node, float from, double t) { node.setRotation(mix(from, degrees, t)); });
}

Ref<Action> rotateBy(double seconds, float degrees) {
    // Sets an angle reckoned from the start, so unlike `jumpBy` it overwrites turns made by others
    // meanwhile.
    return tween(seconds, rotationOf,
                 [=](Node& node, float from, double t) { node.setRotation(mix(from, from + degrees, t)); });
}

Ref<Action> fadeTo(double seconds, int opacity) {
    const auto opacityOf = [](Node& node) { return node.getOpacity(); };
    return tween(seconds, opacityOf, [=](Node& node, double from, double t) {
        // Rounds to the nearest step: half way from 0 to 255 is 127.5, which becomes 128.
        node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
    });
}

Ref<Action> fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> progress(double seconds, double from, double to, Callback<void(double)> apply) {
    // Leaves the node alone and just reports: from 0 to 50, progress 0.2 gives 10. `std::lerp`
    // yields exactly `to` at 1, so a bar ends on its target.
    return timed(seconds, [=](Node&, double t) { apply(std::lerp(from, to, t)); });
}

Ref<Action> show() {
    return timed(0, [](Node& node, double) { node.setVisible(true); });
}

Ref<Action> hide() {
    return timed(0, [](Node& node, double) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    // `ActionRun` holds its own reference to the action during the update, so the action outlives
    // the removal of its node.
    return timed(0, [](Node& node, double) { node.removeFromParent(); });
}

}  // namespace act
