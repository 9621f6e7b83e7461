#pragma once

#include <cstdint>
#include <memory>

#include "base/Ref.h"

/// Random numbers that a test can repeat. Not for secrets.
class Random : public Object {
public:
    /// The client's own, seeded by the system until `seed` is called.
    static Random& getInstance();

    Random();
    explicit Random(uint64_t seed);
    ~Random() override;

    void seed(uint64_t seed);
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    double unit();

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};
