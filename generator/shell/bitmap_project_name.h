#pragma once

#include <optional>
#include <string>

namespace varnock {

// The project name that choosing a bitmap in the browser gives: the file name up to its first
// "."; when the browsed folder lies below a folder "bitmaps", the part of the folder path after
// "bitmaps\" (at most 100 characters), a backslash and that name, so that the project keeps its
// sub-folder (sub\name). The folder may be written with either separator; the name always uses
// the backslash, as the settings files do.
std::string bitmapProjectName(const std::string& folderPath, const std::string& fileName);

// The project's own folder for a bitmap browsed from below a folder named "bitmaps" (any letter
// case): the folder above it, which is what WORKING DIRECTORY must hold for the project's files
// to be found, in the settings' form (see windowsFormOf). Nothing when there is no such folder.
std::optional<std::string> bitmapProjectFolder(const std::string& folderPath);

} // namespace varnock
