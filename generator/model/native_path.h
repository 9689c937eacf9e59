#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnock {

// Settings keep paths the way they were typed on Windows ("c:\varnock", "settings\Varnock.ini",
// "bitmaps\sub\name.bmp"). They turn into paths of this machine only at the moment a file is
// opened, so a settings file still round-trips unchanged:
// - "\" and "/" both separate components; empty and "." components are dropped.
// - A drive "X:" stands for a folder: the environment variable VARNOCK_DRIVE_X (upper-case drive
//   letter) when it is set and not empty, else $HOME/.varnock/drives/x (lower-case letter; the
//   current folder stands in for $HOME when HOME is not set).
// - A path that starts with a separator stays absolute on this machine ("/home/me/x.bmp" works as
//   typed); any other path stays relative to the current folder.
// - Windows ignores letter case and this machine does not, so a component that does not exist is
//   looked up ignoring case in its folder ("_lwm.bgl" finds "_LWM.bgl"). An exact match always
//   wins; among several case variants the first in byte order is taken. Components after the first
//   one that cannot be found are kept as typed, so a file about to be created gets the typed name.
std::filesystem::path nativePath(std::string_view windowsPath);

// The folder that stands for drive `letter` (see above).
std::filesystem::path driveFolder(char letter);

// A settings path as a message names it: as typed, then the file of this machine it leads to
// ("c:\varnock\bitmaps\a.bmp -> /home/me/.varnock/drives/c/varnock/bitmaps/a.bmp"); a path
// of this machine is named once. Someone told "File not found!" learns where to put the file.
std::string describedPath(std::string_view windowsPath);
// The same for a path already turned into this machine's `native` one.
std::string describedPath(std::string_view windowsPath, const std::filesystem::path& native);

// A folder of this machine as the settings would hold it: "x:\sub\folder" when it lies in the
// folder of a drive (the first such letter from a to z), else the absolute path itself.
std::string windowsFormOf(const std::filesystem::path& folder);

} // namespace varnock
