#pragma once

#include "generator/geodata/vector_import.h"
#include "generator/mapfiles/data_import.h"
#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/project_settings.h"

#include <filesystem>
#include <string>
#include <vector>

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
// centre and size. False when nothing could be imported. A vector data set tells `progress` how
// far it has come, and stops when it answers false.
bool importCommand(GeneratorState& state, ImportMode mode, Reporter& reporter, const ImportProgress& progress = {});

// The mapping file of the vector imports after it, as the batch OP "mapping FILE" and the Tools
// panel's MAPPING... name it (a name without a drive letter lies in the working folder); "none"
// or no name goes back to the line types' defaults. A file that cannot be read or holds a faulty
// line is refused: its faults, each "FILE:LINE: message", are returned and listed in the
// diagnostics list, and the mapping is left as it was. The layers and attributes the rules name
// are checked against each data set when it is imported.
std::vector<std::string> setMappingCommand(GeneratorState& state, const std::string& name, Reporter& reporter);

} // namespace varnock
