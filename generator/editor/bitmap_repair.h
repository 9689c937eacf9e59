#pragma once

#include "generator/editor/editor_state.h"
#include "generator/editor/error_search.h"
#include "generator/editor/polygon_check.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/clock.h"
#include "generator/model/reporter.h"
#include "generator/tracing/start_scan.h"

#include <optional>
#include <vector>

namespace varnock {

// What REPAIR BITMAP reads from the panels.
struct RepairSettings {
    ReadInBox box;        // the Main panel's READ-IN BOX, as typed
    int searchRadius = 6; // the Main panel's SEARCH RADIUS for LWM
};

enum class RepairEnd {
    Finished,
    UnrepairableBreak, // the window's repair stopped there and handed over to the error search
    NoPolygons,        // no LWM polygon: the line assignments are probably wrong
};

struct RepairResult {
    RepairEnd end = RepairEnd::Finished;
    int polygons = 0;
    std::vector<UnrepairedBreak> breaks;
    // Window only, at an unrepairable break: the view on the break, then the search that took over.
    std::optional<BitmapPlacement> view;
    std::optional<SearchOutcome> search;
};

// REPAIR BITMAP in the window: the edge corner pass, the corner and border stub passes, the
// polygon check with break repair, then the corner and edge corner passes again, and the time it
// took. At a break it cannot repair it stops, shows the break and lets the error search take over
// from 10 rows above it. The passes record nothing for UNDO.
RepairResult repairBitmap(EditorState& editor, LineTypeTable& table, const RepairSettings& settings,
                          Clock& clock, Reporter& reporter);

// The batch form: nobody is at the window to take over, so every break that cannot be repaired
// is listed (position and colour index) and the repair goes on with the next polygon.
RepairResult repairBitmapUnattended(EditorBitmap& bitmap, LineTypeTable& table,
                                    const RepairSettings& settings, Clock& clock, Reporter& reporter);

} // namespace varnock
