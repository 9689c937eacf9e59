#pragma once

#include <filesystem>
#include <string>

namespace varnock {

// The import file box after a file is chosen in the file chooser's import mode: the file name,
// after the folder's path relative to the working folder when the file lies inside it
// ("data\coast.bln", just "coast.bln" in the working folder itself), or after the full folder
// path otherwise. Relative parts are joined with "\" as the settings files write them.
std::string importFileBoxText(const std::filesystem::path& workingFolder, const std::filesystem::path& folder,
                              const std::string& fileName);

} // namespace varnock
