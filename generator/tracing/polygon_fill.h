#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"

namespace varnock {

class Reporter;

inline constexpr const char* kLod13MemoryMessage =
    "**** INSUFFICIENT MEMORY **** - increase memory setting on TOOLS panel";

// "FILL": every LOD13 cell that lies wholly in water (east of a chain whose east border is water,
// up to the next cell of the row that holds a mask group, or the data's east edge) gets a fill
// square, four entries appended to
// the store with the water's elevation as their type. Refuses with the memory message, doing
// nothing, when N is above the capacity less 10000, and stops with it when the squares would
// run past the store's end; returns false then. The squares of an earlier FILL since the last
// read-in or map load are replaced, not added to.
bool polygonFill(MapPointStore& store, const LineTypeTable& table, const LineType& current, Reporter& reporter);

} // namespace varnock
