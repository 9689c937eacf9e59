#pragma once

#include <optional>
#include <string>

namespace tarnbrook {

class CTarnbrookDoc;
struct TerrainSection;

// A LOD5 area of the map: the numbers of the area file pattern.
struct LandclassArea {
    int column = 0;
    int row = 0;
};

// The area holding a point, or nothing outside the world's 96 x 64 areas.
std::optional<LandclassArea> landclassAreaAt(double latitude, double longitude);

// "LC%2.2d%2.2d" with the column and row.
std::string landclassGridName(const LandclassArea& area);

// Appends an empty landclass grid for the area to the document's class sections (every class
// 100, a checked file-list row named after it) and returns its index there. Grids have no
// library context and are never read back from files.
int addLandclassGrid(CTarnbrookDoc& doc, const LandclassArea& area);

// The INF file the resampler reads the grid's raw file with.
std::string landclassInf(const TerrainSection& grid);

// Writes "<folder><name>.raw" (257 rows of 257 bytes) and then "<folder><name>.inf", each to a
// temporary file renamed over the target when whole. folder ends with its separator. No INF is
// written when the raw file could not be; false then.
bool writeLandclassGrid(const std::string& folder, const TerrainSection& grid);

} // namespace tarnbrook
