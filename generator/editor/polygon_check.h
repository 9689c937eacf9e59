#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"
#include "generator/tracing/trace_context.h"

#include <vector>

namespace varnock {

// A break the polygon check could not close: where its trace stopped, and the polygon's colour.
struct UnrepairedBreak {
    Pixel pixel;
    int colour = 0;
    bool operator==(const UnrepairedBreak&) const = default;
};

struct PolygonCheckResult {
    int polygons = 0; // traces started
    std::vector<UnrepairedBreak> breaks;
};

// The polygon check of REPAIR BITMAP: every coloured pixel, row by row, that no trace has visited
// yet and that is not a node point: without a neighbour of its colour it becomes background;
// on an LWM line it starts a trace that follows the outline clockwise and closes each break it
// meets with a straight run of the polygon's colour to the nearest unvisited pixel of that colour
// within `searchRadius`. A trace ends where it comes back to its start or reaches the border.
// The outline may pass along no-VTP sections (251), as read-in's tracer does. A break with
// nothing within the radius stops the check there, or, with `goOn`, is listed and the check
// carries on with the next polygon. Every trace visits each pixel at most once.
PolygonCheckResult checkPolygons(EditorBitmap& bitmap, LineTypeTable& table, int searchRadius, bool goOn,
                                 Reporter& reporter);

} // namespace varnock
