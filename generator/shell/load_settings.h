#pragma once

#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/shell/project_lists.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/settings_file.h"

namespace varnock {

inline constexpr const char* kIniNotFound = "  ****** ini file not found ******";
inline constexpr const char* kCouldNotReadIni = " ************ Could not read ini file! ****************";
inline constexpr const char* kDatNotFound = "dat file not found.";

// How each of the two files fared.
enum class FileOutcome { Read, Missing, Unreadable, NotRead };

struct LoadResult {
    FileOutcome settings = FileOutcome::NotRead;
    FileOutcome list = FileOutcome::NotRead;
    bool complete() const { return settings == FileOutcome::Read && list == FileOutcome::Read; }
};

// The parts of the generator state that loading changes.
struct LoadTarget {
    ProjectSettings& settings;
    LineTypeTable& lineTypes;
    ProjectLists& lists;
    MapPointStore& store;
};

// LOAD under SETTINGS (project: settings\P.ini and .dat, P the trimmed project name) and the
// start-up load (default: settings\Varnock.ini and .dat). The caller redraws the view after.
LoadResult loadSettings(LoadTarget target, SettingsSource source, Reporter& reporter);

} // namespace varnock
