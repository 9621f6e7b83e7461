#pragma once

#include <cstdint>

/// What this thread has used so far: its CPU time, the pages it touched first, its allocations, and how
/// often it gave up its core, to wait (for another thread, a file) or made to by the system for another.
struct ThreadUse {
    double cpuSeconds = 0;
    int64_t pageFaults = 0;
    int64_t allocations = 0;
    int64_t waits = 0;
    int64_t preempted = 0;

    static ThreadUse now();
    ThreadUse& operator+=(const ThreadUse& other);
    friend ThreadUse operator-(ThreadUse a, const ThreadUse& b) {
        a.cpuSeconds -= b.cpuSeconds;
        a.pageFaults -= b.pageFaults;
        a.allocations -= b.allocations;
        a.waits -= b.waits;
        a.preempted -= b.preempted;
        return a;
    }
};
