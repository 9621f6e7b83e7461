/*
 * Places the children, tagged from 1, on an ellipse and turns them so that one stands in front, at
 * 270 degrees, the lowest point. One angle, `rorate_`, determines the whole picture: dragging,
 * selecting and animating all change it through `turn`, and `placeItems` then derives each item's
 * position, order, size and colour. The children must be there before the widget is entered, since
 * entering selects the first.
 */
#include "app/views/common/Widget_RoleSelect.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kFullTurn = 360, kHalfTurn = 180, kFront = 270;
constexpr double kSecondsPerDegree = 0.008;
/// A turn up to the first is made at once, and one below the second is hurried.
constexpr double kTinyTurn = 5, kShortTurn = 60;

double withinTurn(double degrees) {
    // Rounding down rather than towards zero brings negative angles into range too: -30 becomes
    // 330, and 400 becomes 40.
    return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

}  // namespace

void Widget_RoleSelect::setInfo(CarouselShape shape) {
    // Radii of at least 1 keep the divisions in `placeItems` and `touchMoved` from dividing by
    // zero.
    shape_ = {std::max(shape.r_max, 1.0f), std::max(shape.r_min, 1.0f), shape.scale};
    setContentSize({2 * shape_.r_max, 2 * shape_.r_min});
    setAnchorPoint(Anchor::Center);
}

void Widget_RoleSelect::onEnter() {
    dragging_ = false;
    setSelectItemIndex(1);
}

void Widget_RoleSelect::setSelectItemIndex(int index, bool animated) {
    action_rorate_.cancel();
    if (index < 1 || index > getChildrenCount()) return;
    // Folds the turn into -180 to 180, so that the wheel goes the shorter way. Of four items at
    // `rorate_` 0, the fourth stands at 0 degrees: its offset of 270 becomes -90.
    const double degrees = withinTurn(offsetOf(index) + kHalfTurn) - kHalfTurn;
    if (animated) {
        turnAnimated(degrees);
    } else {
        turn(degrees, false);
    }
}

double Widget_RoleSelect::angleOf(int index) const {
    return withinTurn(rorate_ + index * kFullTurn / std::max(getChildrenCount(), 1));
}

double Widget_RoleSelect::offsetOf(int index) const {
    return kFront - angleOf(index);
}

int Widget_RoleSelect::frontItem() const {
    int front = 1;
    for (int index = 2; index <= getChildrenCount(); ++index) {
        // On a tie the lower index stays in front.
        if (std::abs(offsetOf(index)) < std::abs(offsetOf(front))) front = index;
    }
    return front;
}

void Widget_RoleSelect::placeItems(bool notify) {
    const int front = frontItem();
    for (int index = 1; index <= getChildrenCount(); ++index) {
        Node* item = getChildByTag(index);
        if (!item) continue;
        const double radians = angleOf(index) * std::numbers::pi / kHalfTurn;
        const Vec2 offset{shape_.r_max * std::cos(radians), shape_.r_min * std::sin(radians)};
        item->setPosition(Vec2{shape_.r_max, shape_.r_min} + offset);
        // Items lower on the screen are nearer and drawn later: with `r_min` 100, the front one
        // gets order 200 and the back one 0.
        item->setLocalZOrder(static_cast<int>(shape_.r_min - offset.y));
        // The front item keeps its full size and the back one loses `scale` of it: with 0.4 it is
        // drawn at 0.6.
        item->setScale(1 - (offset.y + shape_.r_min) / (2 * shape_.r_min) * shape_.scale);
        item->setGrey(index != front);
    }
    // The selection is stored even on a quiet turn, so a later turn reports only a change from
    // there.
    if (std::exchange(selected_, front) != front && notify) handle_changeSeled_(selected_);
}

void Widget_RoleSelect::turn(double degrees, bool notify) {
    rorate_ = withinTurn(rorate_ + degrees);
    placeItems(notify);
}

void Widget_RoleSelect::turnAnimated(double degrees) {
    const double length = std::abs(degrees);
    if (length <= kTinyTurn) return turn(degrees, true);
    // A turn of 90 degrees takes 0.72 seconds at a steady 125 degrees a second. Below 60 the time
    // shrinks with the square of the length: 30 degrees take 0.12 seconds, at twice that speed.
    const double duration = length * kSecondsPerDegree * std::min(length / kShortTurn, 1.0);
    action_rorate_ =
        everyFrame(guarded([this, speed = degrees / duration, left = duration](double seconds) mutable {
            // The last step is cut to the time left, so a slow frame cannot carry the wheel past
            // its goal. Items that pass the front on the way are not reported.
            turn(speed * std::min(seconds, left), false);
            left -= seconds;
            if (left > 0) return;
            action_rorate_.cancel();
            snap();
        }));
}

TouchClaim Widget_RoleSelect::touchBegan(const Touch&) {
    // While one finger drags, a second is declined, so that two cannot turn the wheel at once.
    if (std::exchange(dragging_, true)) return TouchClaim::Decline;
    action_rorate_.cancel();
    snap();
    handle_changeSeled_(selected_);
    return TouchClaim::Swallow;
}

void Widget_RoleSelect::touchMoved(const Touch& touch) {
    // Both points are taken in the widget's own space, so its scale on the screen does not alter
    // the turn. A drag across half the width, `r_max`, turns the wheel by 180 degrees.
    const float distance = convertToNodeSpace(touch.location).x - convertToNodeSpace(touch.previous).x;
    turn(distance / shape_.r_max * kHalfTurn, true);
}

void Widget_RoleSelect::touchEnded(const Touch&) {
    dragging_ = false;
    action_rorate_.cancel();
    // Brings the nearest item fully to the front. The selection is reported at once, without
    // waiting for that turn to end, and even when it has not changed.
    turnAnimated(offsetOf(frontItem()));
    handle_changeSeled_(selected_);
}
