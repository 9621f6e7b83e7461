/*
 * Turns a finger's drag into a walking direction for the player model. The touch handlers only
 * move the knob and record the latest direction; a per-frame callback, started when a drag begins
 * and cancelled when it ends, hands that direction on. Local messages can replace what is handed
 * on with `rocker_stay` while the drag itself goes on.
 */
#include "app/views/hud/panels/HRockerView.h"

#include <cmath>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/MainView.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/actions/Action.h"

using enum tagDirection;

namespace {

constexpr float kTravelShareOfRing = 0.3f;
constexpr int kRestOpacity = 100;
constexpr int kHeldOpacity = 255;
constexpr double kReturnSeconds = 0.08;

}  // namespace

tagDirection HRockerView::directionOf(Vec2 offset) {
    if (offset == Vec2{}) return rocker_stay;
    // An offset of (3, 10) is up, since 10 > 6. (6, 10) passes neither test, as 10 < 12 and 6 <
    // 20, and becomes right-up. Exactly twice as long still counts as diagonal.
    if (std::abs(offset.y) > 2 * std::abs(offset.x)) return offset.y > 0 ? rocker_up : rocker_down;
    if (std::abs(offset.x) > 2 * std::abs(offset.y)) return offset.x > 0 ? rocker_right : rocker_left;
    if (offset.x > 0) return offset.y > 0 ? rocker_right_up : rocker_right_down;
    return offset.y > 0 ? rocker_left_up : rocker_left_down;
}

void HRockerView::onEnter() {
    addLayout("csb/mainUIView/MainUIPanel_rocker.csb");
    area_ = find("Panel_1");
    // The whole area takes the touches that steer, so what stands over the HUD keeps clear of it.
    area_->setTouchEnabled(true);
    center_ = find("Node_1");
    knob_ = find("rocker_2");
    restPlace_ = center_->getPosition();
    rockerBGR_ = find("rocker_1").getContentSize().width * kTravelShareOfRing;
    center_->setOpacity(kRestOpacity);
    center_->setTouchListener({.began = guarded(&HRockerView::beginDrag),
                               .moved = guarded(&HRockerView::drag),
                               .ended = guarded(&HRockerView::endDrag),
                               .cancelled = guarded(&HRockerView::endDrag)});

    // A message sent before the two listeners below exist would not reach this view, so the
    // starting state comes from the loading view.
    isJoyStickOn_ = !MainView::isShowLoadingView();
    onLocal(LocalMsgID::LM_JOYSTICK_ON, guarded([this] { isJoyStickOn_ = true; }));
    onLocal(LocalMsgID::LM_JOYSTICK_OFF, guarded([this] { isJoyStickOn_ = false; }));
}

bool HRockerView::beginDrag(const Touch& touch) {
    // A second finger is refused while the first one drags.
    if (dragging_.isLive() || !area_->getWorldBox().contains(touch.location)) return false;
    center_->setPosition(area_->convertToNodeSpace(touch.location));
    center_->setOpacity(kHeldOpacity);
    // The knob may still be gliding back from the last release, and that action would move it away
    // from the finger.
    knob_->stopAllActions();
    knob_->setPosition({});
    dragging_ = everyFrame(guarded(&HRockerView::handOnDirection));
    if (MainUIView* hud = MainUIView::getInstance()) hud->switchOpEx(false);
    return true;
}

void HRockerView::drag(const Touch& touch) {
    const Vec2 offset = center_->convertToNodeSpace(touch.location);
    const float length = offset.length();
    // With a reach of 60, an offset of (120, 0) is scaled by 60 / 120 to (60, 0). The direction
    // below uses the full offset, and a finger exactly on the centre keeps the former direction.
    knob_->setPosition(length <= rockerBGR_ ? offset : offset * (rockerBGR_ / length));
    if (length > 0) rockerDirection_ = directionOf(offset);
}

void HRockerView::endDrag() {
    dragging_.cancel();
    center_->setPosition(restPlace_);
    center_->setOpacity(kRestOpacity);
    knob_->runAction(act::moveTo(kReturnSeconds, {}));
    rockerDirection_ = rocker_stay;
    // The frame callback is already cancelled, so the stop has to be handed on here, or the model
    // would keep the last direction.
    handOnDirection();
}

void HRockerView::handOnDirection() const {
    MainPlayerModel::getInstance().setJoyStickDirection(
        toInt(isJoyStickOn_ ? rockerDirection_ : rocker_stay));
}
