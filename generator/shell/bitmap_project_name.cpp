#include "generator/shell/bitmap_project_name.h"

#include <algorithm>

namespace varnock {

std::string bitmapProjectName(const std::string& folderPath, const std::string& fileName) {
    std::string name = fileName.substr(0, fileName.find('.'));
    std::string folder = folderPath;
    std::replace(folder.begin(), folder.end(), '/', '\\');
    const std::string marker = "bitmaps\\";
    std::size_t at = folder.find(marker);
    if (at == std::string::npos)
        return name;
    return folder.substr(at + marker.size(), 100) + "\\" + name;
}

} // namespace varnock
