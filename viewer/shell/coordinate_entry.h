#pragma once

#include <string>

namespace tarnbrook {

inline constexpr const char* kCoordinatesOutOfRange = "Coordinates out of range.";
inline constexpr const char* kCoordinatesNotUnderstood =
    "I can't interpret the coordinates.\nUse decimal or [NSEW]ddd* mm.mm'\nFor example:\n  56.3 or N56* "
    "20.0'";

// The "Load by Coordinates" dialog's check of its two texts: an error message, or the position
// and its area file pattern, which enables "Load".
struct CoordinateEntry {
    std::string error; // empty when the texts give a position
    double latitude = 0.0;
    double longitude = 0.0;
    std::string pattern;
};
CoordinateEntry checkCoordinateTexts(const std::string& latitude, const std::string& longitude);

} // namespace tarnbrook
