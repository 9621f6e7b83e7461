/*
 * Takes running totals for the calling thread, so only the difference between two readings on one
 * thread measures a stretch of work.
 */
#include "bench/ThreadUse.h"

#include <sys/resource.h>

#include <ctime>

#include "bench/Allocations.h"

ThreadUse ThreadUse::now() {
    timespec clock{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &clock);
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    // Minor and major faults count alike: 40 and 2 give 42.
    return {double(clock.tv_sec) + double(clock.tv_nsec) * 1e-9, use.ru_minflt + use.ru_majflt,
            allocationCount(), use.ru_nvcsw, use.ru_nivcsw};
}

ThreadUse& ThreadUse::operator+=(const ThreadUse& other) {
    cpuSeconds += other.cpuSeconds;
    pageFaults += other.pageFaults;
    allocations += other.allocations;
    waits += other.waits;
    preempted += other.preempted;
    return *this;
}
