/*
 * Finds the simulator's scenery files for a map position and opens them into the document.
 * simulatorFolder picks the simulator's folder, and searchScenery walks every
 * Scenery/<region>/scenery folder below it, opening each file whose name matches a wildcard
 * pattern, with letter case ignored. loadArea chains several searches in a fixed order. The area
 * file must be found first. loadArea then compares the document's file-list row count before and
 * after to tell which sections are new, and uses them to choose the region whose navaid file is
 * loaded. The one-time warning bits in SceneryContext are read and updated in place.
 */
#include "viewer/shell/area_loader.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/area_pattern.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/windows_path.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace tarnbrook {

namespace fs = std::filesystem;

// The environment variable wins whenever it is set; an empty value counts as unset and falls
// through to the stored setting.
std::optional<fs::path> simulatorFolder(const std::string& storedSetting) {
    if (const char* value = std::getenv(kSimulatorPathVariable); value != nullptr && *value != '\0')
        return nativePath(value);
    if (!storedSetting.empty())
        return nativePath(storedSetting);
    return std::nullopt;
}

// "?" takes any one character. "*" first takes nothing and records where it stood (starP, starN);
// on a later mismatch the star takes one more name character and matching resumes after it. For
// example, "x.bgl.bak" against "*.bgl" runs out of pattern at the second "." and keeps
// backtracking until the name ends with the pattern unfinished, so it is false.
bool matchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Once the name is used up, only trailing stars may remain, so an empty name matches "*".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

namespace {

// Listing stops silently at the first error, so an unreadable or missing folder gives an empty or
// partial list. Sorting by file name makes the open order the same whatever order the directory
// returns.
std::vector<fs::directory_entry> sortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// The child of `folder` named `name` ignoring case (the simulator's folders vary in case).
std::optional<fs::path> childIgnoringCase(const fs::path& folder, const std::string& name) {
    // When several entries differ only in case, the first in sorted order wins.
    for (const fs::directory_entry& entry : sortedEntries(folder))
        if (matchesPattern(entry.path().filename().string(), name))
            return entry.path();
    return std::nullopt;
}

} // namespace

// Without a simulator folder, the warning is shown only while its bit is clear, and no "Didn't
// find" error follows.
bool searchScenery(SceneryContext& context, const std::string& pattern) {
    if (!context.simulator) {
        if ((context.warnings & kWarnedSimulatorKey) == 0)
            context.prompts.showWarning(std::string(kMissingSimulatorKey) + kSimulatorFolderHint);
        context.warnings |= kWarnedSimulatorKey;
        return false;
    }
    bool found = false;
    if (std::optional<fs::path> scenery = childIgnoringCase(*context.simulator, "Scenery")) {
        std::error_code ec;
        for (const fs::directory_entry& region : sortedEntries(*scenery)) {
            const std::string regionName = region.path().filename().string();
            // Names starting with "." are hidden folders and are skipped; an is_directory error
            // counts as not a directory.
            if (regionName.empty() || regionName[0] == '.' || !region.is_directory(ec))
                continue;
            std::optional<fs::path> files = childIgnoringCase(region.path(), "Scenery");
            if (!files)
                continue;
            for (const fs::directory_entry& file : sortedEntries(*files)) {
                if (file.is_directory(ec) || !matchesPattern(file.path().filename().string(), pattern))
                    continue;
                found = true;
                // Matches open in region-name then file-name order, which fixes the order of the
                // new file-list rows.
                context.doc.OpenTerrainFile(file.path().string(), true, false);
            }
        }
    }
    if (!found) {
        // The message always joins with backslashes, even when the folder is a POSIX path.
        const std::string listed = context.simulator->string() + "\\Scenery\\*";
        context.prompts.showError("Didn't find any file matching " + listed + "\\" + pattern);
    }
    return found;
}

// Checks only lengths and separators, not the folder's spelling. In "x/Eurw/scenery/A.BGL", last
// is 14: position 6 is the separator before "scenery", position 1 is the one before "Eurw", and
// the result is substr(2, 4), "Eurw". A path with last at 13 or less is rejected before any
// indexing.
std::optional<std::string> regionOfPath(const std::string& path) {
    auto separator = [](char c) { return c == '\\' || c == '/'; };
    const std::size_t last = path.find_last_of("\\/");
    if (last == std::string::npos || last <= 13)
        return std::nullopt;
    // last - 8 is the separator before the 7-character scenery folder, last - 13 the one before
    // the 4-character region.
    if (!separator(path[last - 8]) || !separator(path[last - 13]))
        return std::nullopt;
    for (std::size_t i = last - 12; i < last; ++i)
        if (i != last - 8 && separator(path[i]))
            return std::nullopt;
    return path.substr(last - 12, 4);
}

namespace {

// Takes the first section, in list order, whose row is new and whose path yields a region. A
// five-letter folder such as "World" yields none.
std::optional<std::string> newRegion(const std::vector<TerrainSection>& sections, int firstNewRow) {
    for (const TerrainSection& section : sections)
        if (section.listRow >= firstNewRow)
            if (std::optional<std::string> region = regionOfPath(section.fileName))
                return region;
    return std::nullopt;
}

} // namespace

// Returns false only when the area search fails (nothing else is searched then). Later searches
// that find nothing still report their own error, but the result stays true.
bool loadArea(SceneryContext& context, double latitude, double longitude, bool landclassTerrain) {
    const int rowsBefore = context.doc.fileList().size();
    if (!searchScenery(context, areaFilePattern(latitude, longitude)))
        return false;
    searchScenery(context, regionFilePattern(latitude, longitude));
    // A row is new when the area or region search added one; LWM sections are tried before VTP
    // ones.
    if (context.doc.fileList().size() > rowsBefore) {
        std::optional<std::string> region = newRegion(context.doc.m_lwmSections, rowsBefore);
        if (!region)
            region = newRegion(context.doc.m_vtpSections, rowsBefore);
        if (region) {
            char pattern[32];
            // %.4s keeps at most four characters, so region "Eurw" gives "NV9Eurw?.BGL".
            std::snprintf(pattern, sizeof pattern, "NV9%.4s?.BGL", region->c_str());
            searchScenery(context, pattern);
        }
    }
    if (landclassTerrain)
        searchScenery(context, "worldlc.bgl");
    return true;
}

} // namespace tarnbrook
