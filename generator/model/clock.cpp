/*
 * Gives the local time of day in seconds, including the fraction of the current second.
 */
#include "generator/model/clock.h"

#include <chrono>
#include <ctime>

namespace varnock {

double SystemClock::secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceEpoch = now.time_since_epoch();
    // The broken-down local time holds whole seconds, so the fraction is taken from what the epoch
    // duration has beyond its whole seconds.
    const double fraction =
        std::chrono::duration<double>(sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

} // namespace varnock
