/*
 * Wraps angles and moves an Aircraft along a constant heading.
 */
#include "standins/fs9/aircraft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fs9 {

double normalisedDegrees(double degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270.
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : (d >= 360.0 ? 0.0 : d);
}

void Aircraft::fly(double seconds) {
    if (seconds <= 0.0 || speedKnots <= 0.0)
        return;
    const double minutes = speedKnots * seconds / 3600.0; // nautical miles flown
    const double h = heading * std::numbers::pi / 180.0;
    // Taken at the starting latitude.
    const double cosLatitude = std::cos(latitude * std::numbers::pi / 180.0);
    latitude = std::clamp(latitude + minutes * std::cos(h) / 60.0, -90.0, 90.0);
    if (cosLatitude > 1e-9)
        longitude += minutes * std::sin(h) / (60.0 * cosLatitude);
    // Brings longitude into -180 to below 180: 180.9 becomes -179.1.
    longitude = normalisedDegrees(longitude + 180.0) - 180.0;
}

} // namespace fs9
