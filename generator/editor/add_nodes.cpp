/*
 * Marks the pixel of each junction from the last read-in with kNodeIndex. The count it reports and
 * returns is the size of the junction list, whatever the bitmap did with each position.
 */
#include "generator/editor/add_nodes.h"

#include "generator/linetypes/line_type_table.h"
#include "generator/model/number_format.h"

namespace varnock {

int addNodes(EditorBitmap& bitmap, const JunctionList& junctions, Reporter& reporter) {
    reporter.print(" Adding node points....");
    for (const JunctionPoint& j : junctions)
        bitmap.set(j.x, j.y, kNodeIndex);
    const int count = static_cast<int>(junctions.size());
    reporter.status("  " + formatNumber(count) + " node points added.");
    return count;
}

} // namespace varnock
