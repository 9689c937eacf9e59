#pragma once

#include <filesystem>
#include <string_view>

namespace tarnbrook {

// The viewer offers Windows-style default names ("C:\Temp.bmp", "C:\Source.bgs") and users may
// type such names. They become paths of this machine when a file is opened:
// - "\" and "/" both separate components; empty and "." components are dropped.
// - A drive "X:" is a folder: the environment variable TARNBROOK_DRIVE_X (upper-case letter) when
//   it is set and not empty, else $HOME/.tarnbrook/drives/x (lower-case letter; the current folder
//   when HOME is unset).
// - A leading separator keeps the path absolute; anything else is relative to the current folder.
// - A component that does not exist is matched ignoring letter case in its folder, as Windows
//   would; an exact name wins, among case variants the first in byte order. From the first
//   component that cannot be found on, the rest is kept as typed (a file about to be created).
std::filesystem::path nativePath(std::string_view typed);

// nativePath for a file about to be written: a drive's folder is created when missing, as the
// root of a Windows drive always exists ("C:\Temp.bmp" works on a fresh machine).
std::filesystem::path nativeOutputPath(std::string_view typed);

// The folder standing for drive `letter`.
std::filesystem::path driveFolder(char letter);

} // namespace tarnbrook
