#pragma once

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"

namespace varnock {

// Cells of every entry 0 to N from its longitude and latitude.
void computeAllCells(MapPointStore& store);

// Numbers the runs of consecutive entries that share a LOD13 cell (groups) in `grp13`, from
// entry 0 (group 0) to entry N + 1, and sets `px`, `py` of every point.
void numberGroups(MapPointStore& store);

// Moves the trailing group of every polygon that goes into the mask to the polygon's front, so
// that each polygon begins at a group boundary: a polygon whose first and last points share a
// cell would otherwise hold that cell as two groups. The cell fields and `type` move; longitude
// and latitude stay. The groups are numbered again afterwards, joining the two halves.
// Whether trace number `trace` (counted in store order from 1) is an outline read-in could not
// close whose last point `last` and first point `first` lie in cells that do not touch. Such an
// outline is neither turned to start at a group boundary nor closed by a border crossing: either
// would join its two ends straight across the cells between them.
bool leftOpen(const MapPointStore& store, int trace, int first, int last);

void rotatePolygons(MapPointStore& store, const KindContext& kinds);

} // namespace varnock
