#pragma once

#include <string>

namespace tarnbrook {

// The LOD8 column and row of a position, truncated toward zero as the original did.
int lod8Column(double longitude);
int lod8Row(double latitude);

// The simulator's area file name pattern around a position, "??9CCRR0.BGL" with the LOD8 column
// and row divided by 8.
std::string areaFilePattern(double latitude, double longitude);

// The second pattern of an area load: the 60-by-45-degree region file "D%c%.3d%c%.2d.BGL".
std::string regionFilePattern(double latitude, double longitude);

} // namespace tarnbrook
