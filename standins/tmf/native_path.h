#pragma once

#include <filesystem>
#include <string_view>

namespace tmf {

// A path as the generator writes it into INF files and command lines ("c:\Varnock\terrain\p"),
// turned into a path of this machine, by the same rule as the generator's:
// - "\" and "/" both separate names; empty and "." names are dropped.
// - A drive "X:" stands for the folder in the environment variable VARNOCK_DRIVE_X (upper-case
//   letter) when it is set and not empty, else $HOME/.varnock/drives/x (lower-case letter).
// - A path starting with a separator is absolute here; any other is taken relative to `base`.
// - A name that does not exist is looked up ignoring letter case in its folder, as Windows would
//   find it (an exact match wins; among several variants the first in byte order). From the first
//   name that cannot be found on, the names are kept as written, so a new file gets that name.
std::filesystem::path nativePath(std::string_view windowsPath, const std::filesystem::path& base);

} // namespace tmf
