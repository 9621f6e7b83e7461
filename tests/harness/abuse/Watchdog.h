#pragma once

#include <string>

/// Names the trial that is running when the process crashes, and ends a process whose trial hangs.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;

    /// A new trial begins, with the full time to finish.
    void watch(const std::string& trial);

private:
    static void tell();

    std::string lastWords_;
};
