#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/clock.h"
#include "generator/model/elevation_bitmap.h"
#include "generator/tracing/junction_list.h"
#include "generator/tracing/polygon_fill.h"
#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/random_source.h"
#include "generator/tracing/read_in_parameters.h"
#include "generator/model/reporter.h"

#include <functional>
#include <optional>
#include <string>

namespace varnock {

// What read-in keeps between runs besides the store: the pixel grid (the tiled object export
// reads in again on the same grid), the current line type, the junction list for ADD NODES and
// the elevation bitmap.
struct ReadInWorkspace {
    PixelGrid grid;
    LineType current;
    JunctionList junctions;
    std::optional<ElevationBitmap> elevation;
    // Water and land between the outlines of the last read-in, and where its bitmap lies: FILL
    // decides the whole squares by them.
    WaterSides waterSides;
    BitmapFrame frame;
};

// What the LOD13 stage reports back.
struct Lod13StageOutcome {
    bool failed = false; // it stopped with a message of its own (the memory message)
    bool cullError = false;
    int cullCounter = 0;
};

// The stages after tracing that live elsewhere, as calls read-in makes.
struct ReadInStages {
    // The object culling grid, built when the Objects panel's CULL box is checked. The frame
    // carries the bitmap's width and height, which the grid's size follows.
    std::function<void(const MapPointStore&, const BitmapFrame&)> buildObjectCullingGrid;
    std::function<Lod13StageOutcome(MapPointStore&, const LineTypeTable&, const LineType&, Reporter&)>
        analyseLod13;
    // FILL; false when it failed (it has shown its message).
    std::function<bool(MapPointStore&, const LineTypeTable&, const LineType&, const FillSides*, Reporter&)>
        polygonFill;
};

// The LOD13 analysis and FILL of the model, with AUTO CULL as given.
ReadInStages standardReadInStages(bool autoCull);

enum class ReadInOutcome {
    Completed,
    FileNotFound,       // "File not found!"
    BitmapRefused,      // a damaged or unmanageable bitmap; store and grid untouched
    InsufficientMemory, // the store ran full during the scan
    NoPolygons,         // "No polygons found."
    TooManyCells,       // the data spans more LOD8 cells than the cell list holds
    StageFailed,        // the LOD13 analysis or FILL stopped with its own message
};

// Where the main window's view should centre, in global LOD13 cell units.
struct ViewCentre {
    double x = 0;
    double y = 0;
};

struct ReadInResult {
    ReadInOutcome outcome = ReadInOutcome::Completed;
    int width = 0; // from the bitmap header, for the IMAGE SIZE boxes; 0 when not read
    int height = 0;
    bool sizeKnown = false;
    int points = 0;   // N after the scan
    int polygons = 0; // traced lines and polygons
    std::optional<ViewCentre> viewCentre;
    std::string statusText; // the status text read-in ends with

    bool succeeded() const { return outcome == ReadInOutcome::Completed; }
};

inline constexpr const char* kInsufficientMemoryMessage =
    "**** INSUFFICIENT MEMORY **** - increase memory setting on TOOLS panel";
inline constexpr const char* kTooManyCellsMessage =
    "**** TOO MANY LOD8 CELLS **** - the bitmap spans more than 1000 LOD8 cells; reduce its size in degrees";

// READ DATA: reads the project bitmap into the pixel grid, traces every line and polygon into
// the store, then smooths, runs the LOD13 analysis (and FILL with AUTO FILL) and reports. A
// missing or refused bitmap leaves the store and the grid as they were.
ReadInResult readIn(const ReadInParameters& p, MapPointStore& store, LineTypeTable& table,
                    ReadInWorkspace& workspace, const ReadInStages& stages, Reporter& reporter, Clock& clock,
                    RandomSource& random);

// What the status line adds when read-in leaves `count` outlines open: how many, that the water
// may be wrong there and what mends it.
std::string openOutlinesNotice(int count);

// The size check at the end of read-in: the width suggested for a multiple of 4 and the height
// for an even number, or nothing when the size suits the editor and the terrain tools.
std::optional<std::pair<int, int>> suggestedBitmapSize(int width, int height);

} // namespace varnock
