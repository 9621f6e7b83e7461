#pragma once

#include <optional>

/// The wrapping strip of the guild's carts: where each head stands for an offset that stays within one turn
/// of the strip, and how far to the left a cart lies from the frame's middle. Carts are numbered from 1 in
/// strip order; a head that leaves one end comes in at the other.
class CartStrip {
public:
    CartStrip() = default;
    /// `count` heads of `width` each, in a frame of `frameWidth`.
    CartStrip(int count, float width, float frameWidth);

    int count() const { return count_; }
    float offset() const { return offset_; }
    /// A whole turn of the strip.
    float turn() const { return width_ * static_cast<float>(count_); }

    void moveBy(float dx);
    /// The x of cart `id`'s head.
    float headX(int id) const;
    /// The leftward way that brings cart `id` to the frame's middle; nothing for a cart not in the strip.
    std::optional<float> distanceTo(int id) const;

    /// A symmetric ease in and out, of exponent 2.13, over 0 to 1.
    static double ease(double x);

private:
    int count_ = 0;
    float width_ = 0;
    float frameWidth_ = 0;
    float offset_ = 0;
};
