/*
 * Holds one offset for the whole strip and derives every head's place from it, so a move never
 * changes anything per cart.
 */
#include "app/views/guild/guildActivity/CartStrip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEaseExponent = 2.13;

}  // namespace

CartStrip::CartStrip(int count, float width, float frameWidth)
    : count_(std::max(count, 0)), width_(width), frameWidth_(frameWidth) {}

void CartStrip::moveBy(float dx) {
    const float whole = turn();
    if (whole <= 0) return;
    offset_ += dx;
    // Brings the offset back into one turn: with a turn of 500, 30 becomes -470 and -510 becomes
    // -10.
    if (offset_ < -whole || offset_ > 0) {
        float rest = std::fmod(offset_, whole);
        if (rest < 0) rest += whole;
        offset_ = rest - whole;
    }
}

float CartStrip::headX(int id) const {
    const float whole = turn();
    float x = offset_ + static_cast<float>(id - 1) * width_;
    if (x < -width_ / 2) x += whole;
    if (x > frameWidth_ + width_ / 2) x -= whole;
    return x;
}

std::optional<float> CartStrip::distanceTo(int id) const {
    if (id < 1 || id > count_) return std::nullopt;
    float d = offset_ + static_cast<float>(id - 1) * width_ - frameWidth_ / 2;
    // A cart left of the middle goes round the long way: -150 becomes 350 in a turn of 500.
    if (d < 0) d += turn();
    return d;
}

double CartStrip::ease(double x) {
    // The clamp makes a time past the end give exactly 1; the halves mirror each other and meet at
    // 0.5.
    const double y = 2 * std::clamp(x, 0.0, 1.0);
    if (y < 1) return std::pow(y, kEaseExponent) / 2;
    return 1 - std::pow(2 - y, kEaseExponent) / 2;
}
