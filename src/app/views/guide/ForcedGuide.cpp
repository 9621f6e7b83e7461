/*
 * Plays a guide's script one frame at a time. While no tap is awaited, update() runs the current
 * step: Wait repeats it on the next frame, Next moves on, and Tap leaves it standing until a touch
 * or an operation calls nextStep(). The target set by a step is measured again each frame into
 * guideArea_, which the touch listeners, the marker and the shade all rely on. A false from
 * update() restores nothing; that takes a separate call of restorePlayer().
 */
#include "app/views/guide/ForcedGuide.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "app/views/guide/GuideView.h"
#include "base/Log.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/animation/Timeline.h"

namespace {

// Added once to the whole width and height, not to each side: a 100 by 40 target gets a 108 by 48
// marker.
constexpr Size kOutlineMargin{8, 8};

/// The wanted side of `target`, or the opposite one when the arrow would leave the screen there.
HitDir sideWithRoom(HitDir wanted, const Rect& target, Size screen) {
    // On a screen 1280 wide, a target whose right edge is at 1240 passes the limit of 1224, so a
    // wanted Right becomes Left. An edge exactly on the limit keeps the wanted side.
    constexpr float kArrowLength = 56;
    if (wanted == HitDir::Left && target.left() < kArrowLength) return HitDir::Right;
    if (wanted == HitDir::Right && target.right() > screen.width - kArrowLength) return HitDir::Left;
    if (wanted == HitDir::Down && target.bottom() < kArrowLength) return HitDir::Up;
    if (wanted == HitDir::Up && target.top() > screen.height - kArrowLength) return HitDir::Down;
    return wanted;
}

void holdPlayer() {
    MainPlayerModel::getInstance().clearCommand();
    MainPlayerModel::getInstance().stopAutoFindPath();
}

}  // namespace

void ForcedGuide::onEnter() {
    mainPlayerIsAutomaticBeforeGuide_ = MainPlayerModel::getInstance().getIsAutomatic();
    // The call is a toggle, so it is made only when auto-fight is on, and the state has to be read
    // before it.
    if (mainPlayerIsAutomaticBeforeGuide_) MainPlayerModel::getInstance().clickAutoSwitchButton();
    holdPlayer();

    addLayout("guide/guide_panel");
    stepNodes_ = find("steps");
    guideHitAni_ = find("arrow");
    // Clearing awaitsTap_ matters: update() compares step_ with the end only while no tap is
    // awaited. The guide then ends at the next update(), not inside the click.
    bindClick("btn_skip", guarded([this] {
                  step_ = steps_.size();
                  awaitsTap_ = false;
              }));
    listenForTouches();
    followTarget();
}

void ForcedGuide::listenForTouches() {
    // Claims the touches that miss the target. Without a target guideArea_ is empty, so every
    // touch counts as a miss.
    find("blocker").setTouchListener(
        {.began = guarded([this](const Touch& touch) { return !isOnTarget(touch); })});
    // Does not swallow, so the widget underneath receives the same touch.
    find("actionNode")
        .setTouchListener({.began = guarded(&ForcedGuide::isOnTarget),
                           .ended = guarded([this](const Touch& touch) {
                               if (awaitsTap_ && (isActionInTouchBegin_ || isOnTarget(touch))) nextStep();
                           }),
                           .swallow = false});
}

GuideView& ForcedGuide::view() const {
    return static_cast<GuideView&>(*getParent());
}

// Frames spent waiting for a tap count towards the limit too. A count of 600 still passes; 601
// ends the guide.
bool ForcedGuide::update() {
    if (!awaitsTap_) {
        if (step_ >= steps_.size()) return false;
        const StepResult result = runStep(steps_[step_]);
        awaitsTap_ = result == StepResult::Tap;
        if (result == StepResult::Next)
            nextStep();
        else
            ++guideWaitTime_;
    } else {
        ++guideWaitTime_;
    }
    if (!mainPlayerIsGuideCommandTree_) holdPlayer();
    followTarget();
    return guideWaitTime_ <= kMaxStepFrames;
}

// A waiting step starts over from its first operation each frame, so operations placed before a
// wait are repeated; those that add nodes belong after it.
StepResult ForcedGuide::runStep(const GuideStep& step) {
    hitbtn_.reset();
    isActionInTouchBegin_ = false;
    std::optional<StepResult> result;
    for (const GuideOperation& operation : step) {
        const std::optional<StepResult> own = operation(*this);
        if (own == StepResult::Wait) return *own;
        // Next outranks Tap whatever their order: Tap, Next, Tap gives Next. An operation without
        // a result has no say.
        if (own && result != StepResult::Next) result = own;
    }
    if (!result) Log::debug("guide {} passes over step {}", record_.id, step_ + 1);
    return result.value_or(StepResult::Next);
}

// Following the now empty target at once closes the old touch area before the next frame.
void ForcedGuide::nextStep() {
    ++step_;
    awaitsTap_ = false;
    guideWaitTime_ = 0;
    stepNodes_->removeAllChildren();
    hitbtn_.reset();
    followTarget();
}

Node& ForcedGuide::addStepNode(std::string_view layout) {
    return stepNodes_->addLayout(layout);
}

void ForcedGuide::setHitTarget(Node& widget, HitDir direction, bool isHitOnTouchBegin) {
    hitbtn_ = widget;
    isActionInTouchBegin_ = isHitOnTouchBegin;
    if (direction == HitDir::Keep) return;
    const HitDir side = sideWithRoom(direction, widget.getWorldBox(), getContentSize());
    // Left is 1 and plays animation0, Up is 4 and plays animation3. Keep would give -1, but has
    // returned above.
    guideHitAni_->timeline().play(fmt::format("animation{}", toInt(side) - 1), true);
}

void ForcedGuide::followTarget() {
    const Ref<Node> target = hitbtn_.lock();
    guideArea_ = target ? target->getWorldBox() : Rect();
    Node& marker = find("marker");
    marker.setVisible(bool(target));
    marker.setPosition(convertToNodeSpace(guideArea_.center()));
    marker.setContentSize(
        {guideArea_.size.width + kOutlineMargin.width, guideArea_.size.height + kOutlineMargin.height});
    shadeAround(target ? Rect{guideArea_.origin - kOutlineMargin.center(), marker.getContentSize()} : Rect());
}

void ForcedGuide::shadeAround(const Rect& world) {
    Node& shade = find("shade");
    const Size screen = shade.getContentSize();
    // Without a hole the first part covers the whole screen.
    const Rect hole = world.empty() ? Rect{{0, screen.height}, {}}
                                    : Rect{shade.convertToNodeSpace(world.origin), world.size};
    // Each upper edge is clamped from the lower one, so a target off the screen gives a hole of
    // zero size, never a negative one. On a screen 1000 wide, a hole from 950 to 1100 becomes 950
    // to 1000.
    const float left = std::clamp(hole.left(), 0.0F, screen.width);
    const float right = std::clamp(hole.right(), left, screen.width);
    const float bottom = std::clamp(hole.bottom(), 0.0F, screen.height);
    const float top = std::clamp(hole.top(), bottom, screen.height);
    // The bands below and above take the full width, the side parts only the hole's height, so no
    // two overlap.
    const Rect parts[] = {{{0, 0}, {screen.width, bottom}},
                          {{0, top}, {screen.width, screen.height - top}},
                          {{0, bottom}, {left, top - bottom}},
                          {{right, bottom}, {screen.width - right, top - bottom}}};
    for (int i = 0; i < 4; ++i) {
        Node& part = shade.find(fmt::format("shade_{}", i + 1));
        part.setAnchorPoint(Anchor::BottomLeft);
        part.setPosition(parts[i].origin);
        part.setContentSize(parts[i].size);
    }
}

void ForcedGuide::restorePlayer() {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    // Auto-fight that is already on must not be toggled, or it would go off.
    if (mainPlayerIsAutomaticBeforeGuide_ && !mainPlayerIsGuideCommandTree_ && !player.getIsAutomatic()) {
        player.clickAutoSwitchButton();
    }
}

bool ForcedGuide::checkWidget_isMoveOverY(std::string_view name, float lowestY, float tolerance) {
    const Ref<Node> widget = view().getGuideWidget(name);
    // A missing widget counts as settled, so nothing waits for it.
    if (!widget) return false;
    const Vec2 now = widget->getWorldBox().center();
    // The first call only records the position. With a tolerance of 1, heights of 100, 108 and
    // 108.5 give true, true, false.
    const auto [seen, isFirst] = checkInfo_.try_emplace(std::string(name), now);
    const Vec2 moved = now - std::exchange(seen->second, now);
    const bool rests =
        !isFirst && std::abs(moved.x) <= tolerance && std::abs(moved.y) <= tolerance && now.y >= lowestY;
    // Forgetting the widget makes a later check of the same name start afresh.
    if (rests) checkInfo_.erase(seen);
    return !rests;
}

bool ForcedGuide::checkWidget_isMove(std::string_view name) {
    // The lowest float switches the height condition off.
    return checkWidget_isMoveOverY(name, std::numeric_limits<float>::lowest(), 0.5f);
}
