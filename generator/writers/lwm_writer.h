#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/lod8_cell_list.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/model/text_out.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varnock {

// Polygons beyond this many points are more than the simulator draws; the file still gets them
// and the user gets a warning.
inline constexpr int kLwmPointLimit = 317;

// A mark the map shows at the first point of every LOD13 cell written, so the user sees which
// cells went into the file.
struct MapDot {
    int entry = 0; // store entry the dot sits on
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const MapDot&) const = default;
};
inline constexpr int kMapDotPenWidth = 4;

// One component of the dots' colour from its Tools panel colour scroll bar.
std::uint8_t mapDotComponent(int bar);

struct LwmWriterInput {
    const MapPointStore& store;
    const LineTypeTable& table;
    // The current line type: reading a polygon's record changes it, as every record read does,
    // and the kind of a record without a terminated target field depends on it.
    LineType& current;
    std::vector<Lod8Cell> cells; // in writing order
    std::string trim;            // the main window's "trim" box, written as it stands
    // The Tools panel's first three colour scroll bars, which give the dots their colour.
    std::array<int, 3> colourBars{};
};

struct LwmSource {
    std::string text; // the whole file, CR LF line ends (buildLwmSource only)
    int maximumPolygonPoints = 0;
    // Counter of the last polygon assembly (0 when no LOD13 cell was visited), and whether any
    // assembly ran away and its cell was left out.
    int cullCounter = 0;
    bool cullError = false;
    std::vector<MapDot> dots;
};

// The land/water mask source for the given LOD8 cells: one data block per LOD8 cell with the
// polygons of each of its LOD13 cells, the cell identifiers and the index. Prints each new
// largest polygon size on the map picture.
LwmSource buildLwmSource(const LwmWriterInput& input, Reporter& reporter);

// The same source written to `text` as it is made, for a file that need not be held in memory
// whole; the result's own text stays empty.
LwmSource writeLwmSource(const LwmWriterInput& input, TextOut& text, Reporter& reporter);

} // namespace varnock
