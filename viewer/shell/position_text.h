#pragma once

#include <string>

namespace tarnbrook {

// Latitude and longitude as the status bar and the coordinates dialog show them: with minutes
// "S33* 30.00'" (hemisphere letter, whole degrees, minutes), otherwise "-33.500000".
std::string latitudeText(double latitude, bool minutes);
std::string longitudeText(double longitude, bool minutes);

// The LOD8 column and row of a position, truncated toward zero as the original did.
int lod8Column(double longitude);
int lod8Row(double latitude);

// The simulator's area file name pattern around a position, "??9CCRR0.BGL" with the LOD8 column
// and row divided by 8.
std::string areaFilePattern(double latitude, double longitude);

// The second pattern of an area load: the 60-by-45-degree region file "D%c%.3d%c%.2d.BGL".
std::string regionFilePattern(double latitude, double longitude);

// A coordinate typed by the user: "N56* 20.0'" (letter, degrees, "*", minutes) or one decimal
// number. Values not read stay 0.
struct ParsedCoordinate {
    double value = 0.0;
    bool valid = false;
};
ParsedCoordinate parseLatitude(const std::string& text);
ParsedCoordinate parseLongitude(const std::string& text);

} // namespace tarnbrook
