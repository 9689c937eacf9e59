#pragma once

#include "generator/editor/editor_bitmap.h"
#include "generator/model/reporter.h"
#include "generator/tracing/junction_list.h"

namespace varnock {

// ADD NODES: every pixel of the junction list of the last read-in, where one VTP line ran into
// another, becomes a node point (253). Positions outside the bitmap (from a read-in of another
// bitmap) change nothing. Returns the number of junctions reported.
int addNodes(EditorBitmap& bitmap, const JunctionList& junctions, Reporter& reporter);

} // namespace varnock
