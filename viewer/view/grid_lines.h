#pragma once

#include <vector>

namespace tarnbrook {

class CTarnbrookDoc;

// The latitude/longitude grid over the loaded area, as lines in pixels. Drawn in pass order: a
// LOD13 grid is overdrawn by the black LOD8 grid; a plain grid has one pass of light lines.
enum class GridPen {
    Light, // solid, 1, light grey: LOD8 lines without a LOD13 grid
    Lod13, // dotted, 1, grey, transparent gaps
    Cell,  // solid, 2, black: LOD8 lines over a LOD13 grid
};

struct GridLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const GridLine&) const = default;
};

struct GridPass {
    GridPen pen = GridPen::Light;
    std::vector<GridLine> lines;
};

// Lines are spaced one LOD8 cell apart, doubled until they are at least 8 pixels apart; with
// lod13 on and the spacing above 384 pixels, a first pass puts a dotted line at every 1/32 of it.
std::vector<GridPass> gridPasses(const CTarnbrookDoc& doc, int width, int height, bool lod13);

} // namespace tarnbrook
