#pragma once

#include <string>
#include <vector>

namespace fs9 {

// Where a flight starts. The generator's RUN FS writes its position over the end of the user's
// template, so the file's last "Latitude=" and "Longitude=" lines count: a hemisphere letter and
// a decimal number ("Latitude=N0.5", "Longitude=W051.25"). A value that is missing or unreadable
// stays 0 and is listed in problems.
struct FlightStart {
    double latitude = 0.0;
    double longitude = 0.0;
    std::vector<std::string> problems;
};

FlightStart readFlightStart(const std::string& text);

} // namespace fs9
