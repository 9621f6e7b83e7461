#pragma once

/// The physics of scrolling along one axis: an offset from 0 to a limit, dragged, flung and sprung back.
class ScrollMotion {
public:
    float offset() const { return offset_; }
    float limit() const { return limit_; }
    /// In points a second.
    float velocity() const { return velocity_; }
    /// The nearest offset within the limits.
    float clamped(float offset) const;
    bool isMoving() const { return gliding_ || velocity_ != 0 || offset_ != clamped(offset_); }

    void setBounces(bool bounces) { bounces_ = bounces; }
    void setLimit(float limit);

    void jumpTo(float offset);
    void glideTo(float offset, double seconds);
    /// Ends a fling, but neither a glide nor a bounce.
    void brake() { velocity_ = 0; }

    /// Follows a finger; beyond the limits only reluctantly, or not at all.
    void dragBy(float distance);
    /// A step with the finger down: measures its speed, which `coast` goes on with.
    void hold(double seconds);
    /// A step with the finger up.
    void coast(double seconds);

private:
    void glide(double seconds);

    float offset_ = 0;
    float limit_ = 0;
    float velocity_ = 0;
    float draggedThisStep_ = 0;
    float glideFrom_ = 0;
    float glideTarget_ = 0;
    double glideSeconds_ = 0;
    double glideElapsed_ = 0;
    bool gliding_ = false;
    bool bounces_ = true;
};
