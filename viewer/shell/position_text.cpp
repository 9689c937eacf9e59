/*
 * Formats and parses coordinates for display and entry, and derives simulator file-name patterns
 * from a position. The minute forms put the hemisphere in a letter and show the magnitude as whole
 * degrees plus minutes. Parsing takes either that letter form or a plain decimal. The LOD8 grid
 * splits 360 degrees of longitude into 768 columns and 180 degrees of latitude into 512 rows,
 * counted from longitude -180 and latitude 90.
 */
#include "viewer/shell/position_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace tarnbrook {

namespace {

std::string minutesText(double value, char positive, char negative) {
    const double magnitude = std::fabs(value);
    // The sign goes only into the letter, and degrees are truncated from the magnitude. For
    // example, -33.5 gives 'S', 33 and 0.5 × 60 = 30.00 minutes. Zero takes the positive letter.
    const int degrees = static_cast<int>(magnitude);
    char text[64];
    std::snprintf(text, sizeof text, "%c%d* %.2f'", value < 0 ? negative : positive, degrees,
                  (magnitude - degrees) * 60.0);
    return text;
}

std::string decimalText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6lf", value);
    return text;
}

// Letter form ("%c%d* %lf'" / "%c%d*%lf'") when the text starts with one of the two letters,
// else one decimal number. The letter form counts once letter and degrees were read.
ParsedCoordinate parseCoordinate(const std::string& text, char positive, char negative,
                                 const char* letterFormat) {
    ParsedCoordinate parsed;
    if (text.empty())
        return parsed;
    // The letter test ignores case, so "s33*30" counts as southern.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (first == positive || first == negative) {
        char letter = 0;
        int degrees = 0;
        double minutes = 0.0;
        // read counts the fields filled in: letter, degrees, minutes. Minutes are optional, so
        // "e151*" reads as 151. "N" alone reads 1 and is invalid, although value is still set.
        const int read = std::sscanf(text.c_str(), letterFormat, &letter, &degrees, &minutes);
        parsed.valid = read >= 2;
        parsed.value = degrees + minutes / 60.0;
        if (first == negative)
            parsed.value = -parsed.value;
    } else {
        double value = 0.0;
        // sscanf stops after the leading number, so trailing text after it is ignored.
        parsed.valid = std::sscanf(text.c_str(), "%lf", &value) == 1;
        parsed.value = parsed.valid ? value : 0.0;
    }
    return parsed;
}

} // namespace

std::string latitudeText(double latitude, bool minutes) {
    return minutes ? minutesText(latitude, 'N', 'S') : decimalText(latitude);
}

std::string longitudeText(double longitude, bool minutes) {
    return minutes ? minutesText(longitude, 'E', 'W') : decimalText(longitude);
}

int lod8Column(double longitude) {
    // -0.5 gives 179.5 × 768 / 360 = 382.93, truncated to 382.
    return static_cast<int>((longitude + 180.0) * 768.0 / 360.0);
}

int lod8Row(double latitude) {
    // 51.5 gives 38.5 × 512 / 180 = 109.5, truncated to 109.
    return static_cast<int>((90.0 - latitude) * 512.0 / 180.0);
}

std::string areaFilePattern(double latitude, double longitude) {
    char text[64];
    std::snprintf(text, sizeof text, "??9%02d%02d0.BGL", lod8Column(longitude) / 8, lod8Row(latitude) / 8);
    return text;
}

std::string regionFilePattern(double latitude, double longitude) {
    // Longitude rounds down to a multiple of 60 and latitude rounds up to a multiple of 45. So
    // -0.5 gives -60 and 51.5 gives 90, and the result is "DW060N90.BGL". A longitude part of 0
    // prints 'W', because only values above 0 print 'E'.
    const int lonPart = static_cast<int>(std::floor(longitude / 60.0) * 60.0);
    const int latPart = static_cast<int>(std::ceil(latitude / 45.0) * 45.0);
    char text[64];
    std::snprintf(text, sizeof text, "D%c%.3d%c%.2d.BGL", lonPart > 0 ? 'E' : 'W', std::abs(lonPart),
                  latPart >= 0 ? 'N' : 'S', std::abs(latPart));
    return text;
}

ParsedCoordinate parseLatitude(const std::string& text) {
    // %lf skips leading whitespace by itself, so both this format and the longitude one accept an
    // optional space after the '*'.
    return parseCoordinate(text, 'N', 'S', "%c%d* %lf'");
}

ParsedCoordinate parseLongitude(const std::string& text) {
    return parseCoordinate(text, 'E', 'W', "%c%d*%lf'");
}

} // namespace tarnbrook
