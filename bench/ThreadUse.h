#pragma once

#include <cstdint>

/// What this thread has used so far: its CPU time, the pages it touched first, and its allocations.
struct ThreadUse {
    double cpuSeconds = 0;
    int64_t pageFaults = 0;
    int64_t allocations = 0;

    static ThreadUse now();
    ThreadUse& operator+=(const ThreadUse& other);
    friend ThreadUse operator-(ThreadUse a, const ThreadUse& b) {
        a.cpuSeconds -= b.cpuSeconds;
        a.pageFaults -= b.pageFaults;
        a.allocations -= b.allocations;
        return a;
    }
};
