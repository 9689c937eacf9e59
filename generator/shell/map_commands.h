#pragma once

#include "generator/mapfiles/data_import.h"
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

} // namespace varnock
