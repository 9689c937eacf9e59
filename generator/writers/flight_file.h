#pragma once

#include <string>

namespace varnock {

// The three lines RUN FS puts at the end of the flight file, separated by CR LF:
// "Latitude=N0.5", "Longitude=W0.25", "Altitude = 2000". The letter is N or E for values above 0
// and S or W otherwise (so 0 is south and west); a magnitude below 1 gets a "0" before its digits
// because the number text itself has none (".5").
std::string flightPositionText(double latitude, double longitude);

// The flight file made from the user's template: the position text is written starting at the
// template's last byte, which it overwrites. The template must not be empty.
std::string flightFileBytes(const std::string& templateBytes, const std::string& positionText);

} // namespace varnock
