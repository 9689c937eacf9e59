#pragma once

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"

namespace varnock {

// The last index the slots need: N + 6 x (number of the last group) + 6.
long long slotsLastIndex(const MapPointStore& store);

// Makes room around every group: one entry slot before it and five slots after it (the exit slot
// and four corner slots), all copies of the group's first or last entry with x13 = y13 = 0.
// Moves every entry once, from the last group down, so nothing is overwritten before it moved.
// The caller has checked slotsLastIndex against the capacity.
void insertSlots(MapPointStore& store);

// Writes the points where each outline of the mask crosses a cell border into the exit slot of
// the group it leaves and the entry slot of the group it enters, closing every polygon from its
// last point back to its first.
void addBorderPoints(MapPointStore& store, const KindContext& kinds);

} // namespace varnock
