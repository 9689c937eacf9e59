/*
 * Maps a latitude and longitude onto the LOD8 grid and builds the scenery file-name patterns that
 * area loading searches for.
 */
#include "viewer/shell/area_pattern.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarnbrook {

int lod8Column(double longitude) {
    // 768 columns span 360 degrees; -0.5 gives 179.5 × 768 / 360 = 382.93, truncated to 382.
    return static_cast<int>((longitude + 180.0) * 768.0 / 360.0);
}

int lod8Row(double latitude) {
    // 512 rows span 180 degrees from the north pole; 51.5 gives 38.5 × 512 / 180 = 109.5,
    // truncated to 109.
    return static_cast<int>((90.0 - latitude) * 512.0 / 180.0);
}

std::string areaFilePattern(double latitude, double longitude) {
    char text[64];
    std::snprintf(text, sizeof text, "??9%02d%02d0.BGL", lod8Column(longitude) / 8, lod8Row(latitude) / 8);
    return text;
}

std::string regionFilePattern(double latitude, double longitude) {
    // Longitude rounds down to a multiple of 60 and latitude up to a multiple of 45; -0.5 and 51.5
    // give -60 and 90, "DW060N90.BGL".
    const int lonPart = static_cast<int>(std::floor(longitude / 60.0) * 60.0);
    const int latPart = static_cast<int>(std::ceil(latitude / 45.0) * 45.0);
    char text[64];
    std::snprintf(text, sizeof text, "D%c%.3d%c%.2d.BGL", lonPart > 0 ? 'E' : 'W', std::abs(lonPart),
                  latPart >= 0 ? 'N' : 'S', std::abs(latPart));
    return text;
}

} // namespace tarnbrook
