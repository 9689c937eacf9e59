#pragma once

#include "generator/editor/editor_state.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/clock.h"
#include "generator/model/map_point_store.h"
#include "generator/model/random_source.h"
#include "generator/objects/culling_grid.h"
#include "generator/tracing/read_in.h"
#include "generator/shell/project_lists.h"
#include "generator/shell/project_settings.h"
#include "generator/terrain/elevation_mesh.h"
#include "generator/terrain/landclass.h"

#include <memory>

namespace varnock {

// Everything the generator keeps for the life of the process. The window and the batch driver
// each hold one; operations take only the parts they need.
struct GeneratorState {
    ProjectSettings settings;
    LineTypeTable lineTypes; // column 0 of the list file
    ProjectLists lists;
    MapPointStore store;
    ReadInWorkspace workspace; // pixel grid, current line type, junctions of the last read-in
    EditorState editor;        // the editor bitmap; imports land in it too
    // The mapping file of vector imports, a name as the import file box takes one; empty: polygons
    // and lines take the line types' defaults. Not a panel setting, so never in a settings file.
    std::string importMapping;
    ObjectCulling objectCulling; // built by read-in with CULL checked, used by WRITE FILES
    int aptFiles = 0;            // .apt files of the last WRITE FILES, for CALL AIRPORT
    ElevationGrid elevationGrid; // the last generated terrain, for PLOT TERRAIN and RESAMPLE
    LandclassBitmap landclass;   // the landclass being painted; empty until NEW or LOAD
    // The timer and the random source behind the reports and the random displacement. The
    // program uses the machine's; tests put in fixed ones.
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<RandomSource> random = std::make_shared<SeededRandomSource>();
};

} // namespace varnock
