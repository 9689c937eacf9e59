#pragma once

#include "generator/linetypes/line_type_table.h"
#include "generator/model/reporter.h"
#include "generator/shell/project_lists.h"
#include "generator/shell/project_settings.h"
#include "generator/shell/settings_file.h"

#include <string>

namespace varnock {

// The status line when a settings file cannot be written; the previous file is still there.
std::string couldNotWriteMessage(const std::string& fileName);

// SAVE under SETTINGS (project) and the save of FINISH and RUN FS (default): writes the settings
// file and then the list file, each whole. Columns 1 and 3 of the table are rebuilt from the two
// panel lists. Returns false, with the status line saying which file, when a write failed.
bool saveSettings(const ProjectSettings& settings, const LineTypeTable& lineTypes, ProjectLists& lists,
                  SettingsSource source, Reporter& reporter);

} // namespace varnock
