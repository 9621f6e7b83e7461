#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

struct LocalTime {
    int year, month, day;  // month and day count from 1
    int hour, minute, second;
    int weekday;  // 0 is Sunday
};

/// The client's wall clock and calendar. Nothing else reads the system's.
class Clock : public Object {
public:
    static Clock& getInstance();

    /// Seconds since the epoch, with their fraction.
    double now() const;
    int64_t seconds() const { return static_cast<int64_t>(now()); }
    LocalTime localTime(int64_t epochSeconds) const;
    LocalTime today() const { return localTime(seconds()); }
    /// "06/18/25": the form in which preferences name a day.
    std::string todayText() const;
    int64_t toEpoch(const LocalTime& time) const;

    /// From here on the clock reads `epochSeconds` plus the runtime's steps since, in a fixed time zone.
    void simulate(double epochSeconds, int utcOffsetHours = 8);

private:
    struct Simulation {
        double start;
        int64_t startStep;
        int utcOffsetHours;
    };
    std::optional<Simulation> simulation_;
};
