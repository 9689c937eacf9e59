#pragma once

#include "generator/tracing/lod13_kinds.h"
#include "generator/model/map_point_store.h"
#include "generator/tracing/polygon_assembly.h"

namespace varnock {

// The simulator takes at most this many points in one mask polygon.
inline constexpr int kPolygonPointLimit = 317;

struct ReductionOutcome {
    int maximumPoints = 0; // the largest polygon counted, after thinning
    bool cullError = false;
    int cullCounter = 0; // of the last cell assembled
};

// The points a polygon of the cell is written with: per piece its entry slot, its points and
// its exit slot, whether they hold a point or not, plus the corner slots that hold one.
int polygonPointCount(const MapPointStore& store, const CellAssembly& cell, const CellPolygon& polygon);

// Drops points of the polygon's groups in a fixed pattern: of every 2 + r points after the first
// two, r = Int(count / 300), the first two stay.
void thinPolygon(MapPointStore& store, const CellAssembly& cell, const CellPolygon& polygon, int count);

// Assembles every chain's polygons as the mask writer will, and thins each polygon that would
// have more than kPolygonPointLimit points. Shows "WARNING: More than 317 points (" with the
// largest count and ")" when any polygon had more.
ReductionOutcome reducePolygonPoints(MapPointStore& store, const KindContext& kinds, Reporter& reporter);

} // namespace varnock
