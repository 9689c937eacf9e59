/*
 * Paths are compared lexically, without touching the disk: a relative path that is empty or starts
 * with ".." puts the folder outside, and otherwise each part except "." and empty ones is followed
 * by a backslash.
 */
#include "generator/mapfiles/import_file_box.h"

namespace varnock {

std::string importFileBoxText(const std::filesystem::path& workingFolder, const std::filesystem::path& folder,
                              const std::string& fileName) {
    const std::filesystem::path relative =
        folder.lexically_normal().lexically_relative(workingFolder.lexically_normal());
    const bool inside = !relative.empty() && *relative.begin() != "..";
    if (!inside)
        return (folder / fileName).string();
    std::string text;
    for (const auto& part : relative) {
        if (part == "." || part.empty())
            continue;
        text += part.string() + "\\";
    }
    return text + fileName;
}

} // namespace varnock
