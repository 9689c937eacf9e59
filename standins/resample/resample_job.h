#pragma once

#include "standins/tmf/inf_file.h"
#include "standins/tmf/tmf_format.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tmf {

// One source grid as the INF describes it: samples at the points Lon + column x CellX and
// Lat - line x CellY, the first line the northern one.
struct SourceSpec {
    std::filesystem::path file;
    int fileLine = 0; // the SourceFile line, for messages about the file
    double lat = 0;
    double lon = 0;
    int cellsPerLine = 0;
    int lines = 0;
    double cellX = 0;
    double cellY = 0;
    double scale = 1; // metres per raw unit (elevations only)
};

struct DestinationSpec {
    std::optional<int> lod;     // nothing: "Auto" or no LOD line
    std::filesystem::path file; // DestDir \ DestBaseFileName .tmf
    bool useSourceDimensions = true;
    double north = 0, south = 0, east = 0, west = 0; // when not using the source dimensions
};

struct ResampleJob {
    SampleType type = SampleType::Elevation;
    std::vector<SourceSpec> sources; // later ones over earlier ones
    DestinationSpec destination;
};

// Reads a job from an INF file: [Source] of type ElevS16LSB or ClassU8, or Multisource with
// NumberOfSources and [Source1] ... of one type; and [Destination]. Relative folders are taken
// from `base` (the INF's folder), Windows folders by the drive rule of nativePath. Throws
// ToolError "INF:LINE: reason" for a missing section or key and for a value that does not fit.
ResampleJob readJob(const InfFile& inf, const std::filesystem::path& base);

// The LOD of the data cells: the INF's, else 5 for classes (one class sample per LOD13 cell) and
// for elevations the coarsest level whose sample spacing is no wider than the finest source's.
int destinationLod(const ResampleJob& job);

} // namespace tmf
