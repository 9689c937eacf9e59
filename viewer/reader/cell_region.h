#pragma once

#include <cstdint>

namespace tarnbrook {

class CTarnbrookDoc;

// Where the map lies on a drawing surface: the document's transform and the surface's size in
// pixels. The map drawing fills it from the view and its client area; the source export from the
// export set-up (16 pixels per cell, the pan at the region's corner, the region's size).
struct CellRegion {
    std::int32_t minCellX = 0;
    std::int32_t minCellY = 0;
    std::int32_t panX = 0;
    std::int32_t panY = 0;
    double pixelsPerCell = 256.0;
    double width = 0.0;
    double height = 0.0;
};

// The document's current transform on a surface of width x height pixels.
CellRegion cellRegionOf(const CTarnbrookDoc& doc, double width, double height);

// Whether a cell (or a run of runLength cells eastward from column) touches the surface: the one
// test that decides both what the map draws and what the source export writes, so the two can
// never disagree. A rectangle that only meets the surface's edge does not touch it.
bool cellInRegion(const CellRegion& region, int column, int row, int runLength = 1);

} // namespace tarnbrook
