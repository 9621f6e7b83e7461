/*
 * Draws repeatable numbers from a 64-bit Mersenne Twister, kept behind a pointer so that the
 * header needn't know it.
 */
#include "base/Random.h"

#include <random>

#include "base/Runtime.h"

struct Random::Engine : std::mt19937_64 {};

Random& Random::getInstance() {
    return appInstance<Random>();
}

Random::Random() : Random(std::random_device()()) {}

Random::Random(uint64_t seed) : engine_(std::make_unique<Engine>()) {
    engine_->seed(seed);
}

Random::~Random() = default;

void Random::seed(uint64_t seed) {
    engine_->seed(seed);
}

int Random::between(int low, int high) {
    // The distribution requires low <= high; 5 to 3 gives 5 and draws nothing.
    return low >= high ? low : std::uniform_int_distribution(low, high)(*engine_);
}

double Random::unit() {
    return std::uniform_real_distribution<double>()(*engine_);
}
