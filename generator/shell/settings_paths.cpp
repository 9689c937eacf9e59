/*
 * Builds the names of the settings and list files from either the trimmed project name or the
 * fixed defaults base, and turns a Windows-style name into a path this system opens.
 */
#include "generator/shell/settings_paths.h"

#include "generator/model/native_path.h"

namespace varnock {

namespace {

std::string settingsBase(const std::string& projectName, SettingsSource source) {
    return std::string("settings\\") +
           (source == SettingsSource::Default ? std::string("Varnock") : trimmedProjectName(projectName));
}

} // namespace

std::string trimmedProjectName(const std::string& projectName) {
    // Only spaces are trimmed, not other blanks, and an all-blank name gives an empty name.
    std::size_t first = projectName.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    std::size_t last = projectName.find_last_not_of(' ');
    // For "  lakes ", first is 2 and last is 6, giving substr(2, 5), which is "lakes".
    return projectName.substr(first, last - first + 1);
}

std::string settingsFileName(const std::string& projectName, SettingsSource source) {
    return settingsBase(projectName, source) + ".ini";
}

std::string listFileName(const std::string& projectName, SettingsSource source) {
    return settingsBase(projectName, source) + ".dat";
}

std::filesystem::path openablePath(const std::string& windowsName) {
    return nativePath(windowsName);
}

} // namespace varnock
