/*
 * Moves one offset in steps: `hold` while a finger is down, `coast` once it is up. Between steps
 * `dragBy` shifts the offset and sums the distance, from which `hold` derives the velocity that
 * `coast` then wears down. A glide replaces the fling until it arrives or a drag ends it.
 */
#include "engine/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace {

/// Rates of exponential decay, a second.
constexpr double kFriction = 3;
constexpr double kOverscrollFriction = 30;
constexpr double kSpring = 14;

constexpr float kOverscrollDrag = 0.4f;
/// The weight of the latest step in the finger's measured speed.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kFastest = 4000;
constexpr float kSlowest = 20;
constexpr float kNearEnough = 0.5f;

float decay(double rate, double seconds) {
    return static_cast<float>(std::exp(-rate * seconds));
}

}  // namespace

float ScrollMotion::clamped(float offset) const {
    return std::clamp(offset, 0.0f, limit_);
}

void ScrollMotion::setLimit(float limit) {
    // A shrinking limit pulls the offset in at once; otherwise an overscroll is left for `coast`
    // to spring back.
    if (limit < limit_) offset_ = std::min(offset_, limit);
    limit_ = limit;
}

void ScrollMotion::jumpTo(float offset) {
    offset_ = clamped(offset);
    velocity_ = 0;
    gliding_ = false;
}

void ScrollMotion::glideTo(float offset, double seconds) {
    if (seconds <= 0) return jumpTo(offset);
    velocity_ = 0;
    glideFrom_ = offset_;
    glideTarget_ = offset;
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
    gliding_ = true;
}

void ScrollMotion::dragBy(float distance) {
    gliding_ = false;
    draggedThisStep_ += distance;
    // The finger's own way beyond the limit is longer than the way the content has gone.
    const float edge = clamped(offset_);
    // With limit 100 and offset 104, the finger is 10 beyond; another 10 makes it 20, and the
    // offset becomes 108.
    const float finger = edge + (offset_ - edge) / kOverscrollDrag + distance;
    offset_ = clamped(finger);
    if (bounces_) offset_ += (finger - offset_) * kOverscrollDrag;
}

void ScrollMotion::hold(double seconds) {
    const float speed = std::clamp(static_cast<float>(draggedThisStep_ / seconds), -kFastest, kFastest);
    // Smoothing evens out jerky steps: from rest, a steady 1000 a second reads as 400, 640, then
    // 784.
    velocity_ += (speed - velocity_) * kSpeedSmoothing;
    draggedThisStep_ = 0;
}

void ScrollMotion::coast(double seconds) {
    draggedThisStep_ = 0;
    if (gliding_) return glide(seconds);

    offset_ += static_cast<float>(velocity_ * seconds);
    const float edge = clamped(offset_);
    const float beyond = offset_ - edge;
    velocity_ *= decay(beyond == 0 ? kFriction : kOverscrollFriction, seconds);
    if (std::abs(velocity_) < kSlowest) velocity_ = 0;
    if (beyond == 0) return;

    if (!bounces_ || (velocity_ == 0 && std::abs(beyond) < kNearEnough)) return jumpTo(edge);
    offset_ = edge + beyond * decay(kSpring, seconds);
}

void ScrollMotion::glide(double seconds) {
    glideElapsed_ += seconds;
    // Ends on the step nearest to the due time, landing exactly on the clamped target.
    if (glideElapsed_ + seconds / 2 >= glideSeconds_) return jumpTo(glideTarget_);
    // The cube slows the arrival: at half the time, 0.125 of the way remains.
    const auto remaining = static_cast<float>(std::pow(1 - glideElapsed_ / glideSeconds_, 3));
    // The target is clamped at each step, as the limit may change during a glide.
    offset_ = std::lerp(clamped(glideTarget_), glideFrom_, remaining);
}
