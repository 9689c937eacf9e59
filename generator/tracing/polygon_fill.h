#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/bitmap_frame.h"
#include "generator/model/map_point_store.h"
#include "generator/tracing/water_sides.h"

namespace varnock {

class Reporter;

inline constexpr const char* kLod13MemoryMessage =
    "**** INSUFFICIENT MEMORY **** - increase memory setting on TOOLS panel";

// The water and land between the outlines of the bitmap the store was read from, and where that
// bitmap lies.
struct FillSides {
    const WaterSides& sides;
    const BitmapFrame& frame;
};

// "FILL": every LOD13 cell that lies wholly in water gets a fill square, four entries appended to
// the store with the water's elevation as their type.
// Without `sides` (after a map load) a cell is water when it lies east of a chain whose east
// border is water, up to the next cell of the row that holds a mask group, and that cell agrees
// that its west border is water. With `sides`, every cell without a mask group, in the data's
// box or wholly inside the bitmap's frame, is water when the bitmap is water at its centre: one
// outline that broke or ran into another then cannot flood or dry the rest of a row. The
// elevation is that of the nearest chain to the west that gave one.
// Refuses with the memory message, doing nothing, when N is above the capacity less 10000, and
// stops with it when the squares would run past the store's end; returns false then. The squares
// of an earlier FILL since the last read-in or map load are replaced, not added to.
bool polygonFill(MapPointStore& store, const LineTypeTable& table, const LineType& current, Reporter& reporter,
                 const FillSides* sides = nullptr);

} // namespace varnock
