/*
 * Detects open terrain files whose modification time differs from the one stored in their
 * sections, asks whether to reload each, and records the new time so the same change is not asked
 * about again. The time source is a parameter, so a caller can supply times other than those from
 * stat.
 */
#include "viewer/shell/changed_files.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/prompts.h"

#include <sys/stat.h>

#include <vector>

namespace tarnbrook {

// stat failing, for example on a missing file, gives nothing; the time has whole-second precision.
std::optional<std::int64_t> fileModificationTime(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

namespace {

// Updates every section in all four lists that came from this path, so a file with several
// sections is asked about only once.
void storeTime(CTarnbrookDoc& doc, const std::string& path, std::int64_t time) {
    for (auto* list :
         {&doc.m_lwmSections, &doc.m_vtpSections, &doc.m_tmfElevationSections, &doc.m_tmfClassSections})
        for (TerrainSection& section : *list)
            if (section.fileName == path)
                section.fileTime = time;
}

} // namespace

bool reloadChangedFiles(CTarnbrookDoc& doc, Prompts& prompts, const FileTimeSource& timeOf) {
    bool reloaded = false;
    for (auto* list :
         {&doc.m_lwmSections, &doc.m_vtpSections, &doc.m_tmfElevationSections, &doc.m_tmfClassSections}) {
        // A reload may replace sections, so walk by index and copy what is needed.
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Copied by value because OpenTerrainFile may replace the sections, which would
            // invalidate a reference into the list.
            const std::string path = (*list)[i].fileName;
            const std::optional<std::int64_t> time = timeOf(path);
            // A file that cannot be examined is passed over and its stored time is left as it was.
            if (!time || *time == (*list)[i].fileTime)
                continue;
            if (prompts.askYesNo("Notice", path + " has changed. Reload?")) {
                doc.OpenTerrainFile(path, true, true);
                reloaded = true;
            }
            // Stored after a No as well, so a declined change is not asked about again.
            storeTime(doc, path, *time);
        }
    }
    return reloaded;
}

} // namespace tarnbrook
