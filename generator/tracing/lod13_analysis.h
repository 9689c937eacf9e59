#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/tracing/polygon_fill.h"

namespace varnock {

class Reporter;

struct Lod13Options {
    bool autoCull = true; // AUTO CULL: the 317-point reduction
};

struct Lod13Outcome {
    bool cullError = false;
    int cullCounter = 0;
    // The store could not take the slots; the store then holds cells and groups only.
    bool insufficientMemory = false;
    int maximumPolygonPoints = 0; // largest polygon the reduction counted (0 without AUTO CULL)
};

// The LOD13 analysis of a freshly traced store: cells and groups of every entry, polygons rotated
// to begin at a group boundary, the entry/exit/corner slots around every group with the border
// crossings, chains of the groups that share a cell, the polygon record marks, corners and the
// fill value of each chain, the 317-point reduction when asked, and the VTP point count.
// Prints its progress texts; shows the memory message (and returns insufficientMemory) when the
// store is too small for the slots, and the 317-point warning.
Lod13Outcome analyseLod13(MapPointStore& store, const LineTypeTable& table, const LineType& current,
                          const Lod13Options& options, Reporter& reporter);

// The sum over every group whose kind is not "lwm" of its points (length less the six slots).
int vtpPointCount(const MapPointStore& store, const LineTypeTable& table, const LineType& current);

} // namespace varnock
