#include "viewer/shell/coordinate_entry.h"

#include "viewer/shell/area_pattern.h"

#include <cctype>
#include <cstdio>

namespace tarnbrook {

namespace {

// A coordinate typed by the user: "N56* 20.0'" (letter, degrees, "*", minutes) or one decimal
// number. Values not read stay 0.
struct ParsedCoordinate {
    double value = 0.0;
    bool valid = false;
};

// Letter form ("%c%d* %lf'" / "%c%d*%lf'") when the text starts with one of the two letters,
// else one decimal number. The letter form counts once letter and degrees were read.
ParsedCoordinate parseCoordinate(const std::string& text, char positive, char negative,
                                 const char* letterFormat) {
    ParsedCoordinate parsed;
    if (text.empty())
        return parsed;
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (first == positive || first == negative) {
        char letter = 0;
        int degrees = 0;
        double minutes = 0.0;
        const int read = std::sscanf(text.c_str(), letterFormat, &letter, &degrees, &minutes);
        parsed.valid = read >= 2;
        parsed.value = degrees + minutes / 60.0;
        if (first == negative)
            parsed.value = -parsed.value;
    } else {
        double value = 0.0;
        parsed.valid = std::sscanf(text.c_str(), "%lf", &value) == 1;
        parsed.value = parsed.valid ? value : 0.0;
    }
    return parsed;
}

ParsedCoordinate parseLatitude(const std::string& text) {
    return parseCoordinate(text, 'N', 'S', "%c%d* %lf'");
}

ParsedCoordinate parseLongitude(const std::string& text) {
    return parseCoordinate(text, 'E', 'W', "%c%d*%lf'");
}

} // namespace

CoordinateEntry checkCoordinateTexts(const std::string& latitudeText, const std::string& longitudeText) {
    const ParsedCoordinate latitude = parseLatitude(latitudeText);
    const ParsedCoordinate longitude = parseLongitude(longitudeText);
    CoordinateEntry entry;
    // The range is checked first, on whatever was read, as the dialog always did.
    if (latitude.value < -90.0 || latitude.value > 90.0 || longitude.value < -180.0 ||
        longitude.value > 180.0)
        entry.error = kCoordinatesOutOfRange;
    else if (!latitude.valid || !longitude.valid)
        entry.error = kCoordinatesNotUnderstood;
    else {
        entry.latitude = latitude.value;
        entry.longitude = longitude.value;
        entry.pattern = areaFilePattern(latitude.value, longitude.value);
    }
    return entry;
}

} // namespace tarnbrook
