#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/model/random_source.h"

namespace varnock {

// After the scan: every traced line and polygon of entries 1 to N whose record asks for it gets
// random displacement (field 9, in steps of 0.000015 degrees) of its inner points and then a
// moving-average smoothing over a window of field 8 points on each side. The window shrinks to 0
// at node points, which never move. Runs of fewer than six points are left alone. Only the
// positions move: the LOD13 analysis that follows computes every entry's cells from them.
void smoothAndDisplace(MapPointStore& store, const LineTypeTable& table, LineType& current,
                       RandomSource& random);

} // namespace varnock
