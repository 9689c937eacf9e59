#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"

namespace varnock {

class Reporter;

struct PostProcessingOptions {
    bool autoCull = true;  // the 317-point reduction
    bool autoFill = false; // FILL after the LOD13 fill points
};

// What MAPS "LOAD" does after reading a map: the read-in's LOD13 passes again on a store that
// already holds its groups and slots. The fill points are dropped (N goes back to the read-in
// count), every slot of every group is emptied, and the border points, the chains, the polygon
// record marks, the corners and fill values, the 317-point reduction (when asked) and the VTP
// point count are made anew, then FILL when AUTO FILL is set. Returns false when FILL stopped
// with the memory message.
bool repeatReadInPostProcessing(MapPointStore& store, const LineTypeTable& table, const LineType& current,
                                const PostProcessingOptions& options, Reporter& reporter);

} // namespace varnock
