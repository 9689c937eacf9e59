/*
 * Derives a project name and a project folder from the folder a bitmap was browsed in, both keyed
 * on a folder named bitmaps.
 */
#include "generator/shell/bitmap_project_name.h"

#include "generator/model/native_path.h"

#include <algorithm>
#include <cctype>

namespace varnock {

std::string bitmapProjectName(const std::string& folderPath, const std::string& fileName) {
    // The name is cut at the first dot: "lakes.v2.bmp" gives "lakes", and a name with no dot stays
    // whole.
    std::string name = fileName.substr(0, fileName.find('.'));
    std::string folder = folderPath;
    std::replace(folder.begin(), folder.end(), '/', '\\');
    const std::string marker = "bitmaps\\";
    // This search keeps letter case and needs the backslash after bitmaps, so a folder ending in
    // "bitmaps" itself gives the bare name.
    std::size_t at = folder.find(marker);
    if (at == std::string::npos)
        return name;
    return folder.substr(at + marker.size(), 100) + "\\" + name;
}

std::optional<std::string> bitmapProjectFolder(const std::string& folderPath) {
    // The added backslash lets a path ending in bitmaps match. Lowering the case keeps every index
    // equal to folderPath's, so the cut below can use the original.
    std::string folder = folderPath + "\\";
    std::replace(folder.begin(), folder.end(), '/', '\\');
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = folder.find("\\bitmaps\\");
    // A match at 0 would leave nothing above it: "\bitmaps\x" gives no folder.
    if (at == std::string::npos || at == 0)
        return std::nullopt;
    // For "c:\varnock\Bitmaps\north", at is 10 and above is "c:\varnock".
    const std::string above = folderPath.substr(0, at);
    if (above.size() >= 2 && std::isalpha(static_cast<unsigned char>(above[0])) && above[1] == ':')
        return above; // already a drive path
    return windowsFormOf(above);
}

} // namespace varnock
