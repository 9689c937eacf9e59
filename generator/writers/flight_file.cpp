/*
 * Builds the position lines of a flight file and writes them over the template's last byte.
 */
#include "generator/writers/flight_file.h"

#include "generator/model/number_format.h"

#include <cmath>

namespace varnock {

namespace {

std::string coordinate(double value, char positive, char negative) {
    const double magnitude = std::fabs(value);
    std::string text(1, value > 0 ? positive : negative);
    // formatNumberTrimmed gives no leading zero below 1, so one is added here. 0 gets it as well,
    // which turns its "0" into "00".
    if (magnitude < 1)
        text += '0';
    return text + formatNumberTrimmed(magnitude);
}

} // namespace

std::string flightPositionText(double latitude, double longitude) {
    return "Latitude=" + coordinate(latitude, 'N', 'S') + "\r\nLongitude=" + coordinate(longitude, 'E', 'W') +
           "\r\nAltitude = 2000";
}

std::string flightFileBytes(const std::string& templateBytes, const std::string& positionText) {
    return templateBytes.substr(0, templateBytes.size() - 1) + positionText;
}

} // namespace varnock
