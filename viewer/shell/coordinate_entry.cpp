#include "viewer/shell/coordinate_entry.h"

#include "viewer/shell/position_text.h"

namespace tarnbrook {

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
