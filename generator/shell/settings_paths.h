#pragma once

#include "generator/shell/settings_file.h"

#include <filesystem>
#include <string>

namespace varnock {

// The file names, as the program shows them: "settings\" P ".ini" and ".dat" for project P (the
// trimmed project name, which may itself hold a sub-folder, as in sub\name), and
// "settings\Varnock.ini" and ".dat" for the defaults. The settings folder is taken relative to
// the process's current folder, not the working folder.
std::string settingsFileName(const std::string& projectName, SettingsSource source);
std::string listFileName(const std::string& projectName, SettingsSource source);

// The project name as the settings files use it: without leading and trailing blanks.
std::string trimmedProjectName(const std::string& projectName);

// A Windows-style file name from the settings turned into a path this system can open.
std::filesystem::path openablePath(const std::string& windowsName);

} // namespace varnock
