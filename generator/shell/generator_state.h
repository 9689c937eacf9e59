#pragma once

#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/shell/project_lists.h"
#include "generator/shell/project_settings.h"

namespace varnock {

// Everything the generator keeps for the life of the process. The window and the batch driver
// each hold one; operations take only the parts they need.
struct GeneratorState {
    ProjectSettings settings;
    LineTypeTable lineTypes; // column 0 of the list file
    ProjectLists lists;
    MapPointStore store;
};

} // namespace varnock
