/*
 * Formats a latitude or longitude for source comments, either as a hemisphere letter with whole
 * degrees and minutes to two decimals, or as signed degrees to six decimals.
 */
#include "viewer/export/position_text.h"

#include <cmath>
#include <cstdio>

namespace tarnbrook {

namespace {

std::string positionText(double degrees, bool inMinutes, char positive, char negative) {
    char text[400];
    if (inMinutes) {
        // For -12.5 in minutes this gives "S12* 30.00'".
        const double magnitude = std::fabs(degrees);
        const double whole = std::trunc(magnitude);
        std::snprintf(text, sizeof text, "%c%d* %.2f'", degrees < 0 ? negative : positive, static_cast<int>(whole),
                      (magnitude - whole) * 60.0);
    } else {
        std::snprintf(text, sizeof text, "%.6f", degrees);
    }
    return text;
}

} // namespace

std::string latitudeText(double degrees, bool inMinutes) { return positionText(degrees, inMinutes, 'N', 'S'); }

std::string longitudeText(double degrees, bool inMinutes) { return positionText(degrees, inMinutes, 'E', 'W'); }

} // namespace tarnbrook
