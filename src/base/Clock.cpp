/*
 * Tells the time either from the system or, once `simulate` has been called, from the runtime's
 * step count. `localTime` and `toEpoch` make the same choice, so that calendar and clock stay in
 * one time zone. Nothing here ends a simulation; a second call to `simulate` replaces the first.
 */
#include "base/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/Runtime.h"

namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int kFirstYear = 1900;
/// The end of the year 9999. Times come from servers, and the calendar must not overflow on a wild one.
constexpr int64_t kLatestSecond = 253402300799;

}  // namespace

Clock& Clock::getInstance() {
    return appInstance<Clock>();
}

double Clock::now() const {
    if (!simulation_) {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    const int64_t steps = Runtime::current().stepCount() - simulation_->startStep;
    // Computed from the step count each time, so no rounding error builds up from step to step.
    return simulation_->start + static_cast<double>(steps) / (1 / kStepSeconds);
}

LocalTime Clock::localTime(int64_t epochSeconds) const {
    std::time_t time = std::clamp(epochSeconds, -kLatestSecond, kLatestSecond);
    std::tm parts{};
    if (simulation_) {
        // The offset goes in before the split, so `gmtime_r` yields local fields whatever the
        // machine's time zone.
        time += simulation_->utcOffsetHours * kSecondsPerHour;
        gmtime_r(&time, &parts);
    } else {
        localtime_r(&time, &parts);
    }
    return {parts.tm_year + kFirstYear,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            parts.tm_wday};
}

std::string Clock::todayText() const {
    const LocalTime date = today();
    return fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
}

int64_t Clock::toEpoch(const LocalTime& time) const {
    std::tm parts{};
    parts.tm_year = time.year - kFirstYear;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // Lets `mktime` find out itself whether daylight saving time applies.
    parts.tm_isdst = -1;
    // `timegm` reads the fields as UTC, hence the offset comes off: with 8 hours, 08:00 on 1
    // January 1970 gives 28800 - 28800 = 0.
    return simulation_ ? timegm(&parts) - simulation_->utcOffsetHours * kSecondsPerHour : std::mktime(&parts);
}

void Clock::simulate(double epochSeconds, int utcOffsetHours) {
    simulation_ = Simulation{epochSeconds, Runtime::current().stepCount(), utcOffsetHours};
}
