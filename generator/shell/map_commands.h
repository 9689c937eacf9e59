#pragma once

#include "generator/mapfiles/data_import.h"
#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/project_settings.h"

#include <filesystem>
#include <string>

namespace varnock {

// {working folder}\bitmaps\maps\{project}: the map files' names without their suffixes.
std::filesystem::path mapBase(const MainPanel& main);

// The Tools panel's import: the file box (a name without a drive letter lies in the working
// folder), O/P BITMAP SIZE, the area, LOAD ALL and P1 to P12, and the blank template
// {working folder}\bitmaps\blank.bmp.
ImportRequest importRequest(const ProjectSettings& settings, ImportMode mode);

// The MAPS buttons of the Main panel: SAVE, and LOAD or QUICK LOAD (`quick`). False when the
// files could not be written or read.
bool saveMapCommand(GeneratorState& state, Reporter& reporter);
bool loadMapCommand(GeneratorState& state, bool quick, Reporter& reporter);

// The Tools panel's LOAD, MERGE and SET BOUNDS on the file the import file box names: LOAD and
// MERGE leave the drawing in the editor bitmap, SET BOUNDS the data's extent in the Tools panel's
// centre and size. False when nothing could be imported.
bool importCommand(GeneratorState& state, ImportMode mode, Reporter& reporter);

} // namespace varnock
