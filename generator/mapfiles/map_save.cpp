#include "generator/mapfiles/map_save.h"

#include "generator/mapfiles/map_files.h"
#include "generator/mapfiles/staged_files.h"
#include "generator/model/reporter.h"

#include <system_error>

namespace varnock {

namespace {

void refuse(Reporter& reporter, const std::filesystem::path& path) {
    reporter.status("  Map not saved: " + path.string() +
                    " could not be written - the old map files are kept.");
}

// Every file was written, so this can only be a folder that changed under the save.
void refuseMixed(Reporter& reporter, const std::filesystem::path& path) {
    reporter.status("  Map not saved: " + path.string() +
                    " could not be replaced - the map files no longer belong together; save again.");
}

} // namespace

bool saveMap(const MapPointStore& store, const std::filesystem::path& base, Reporter& reporter) {
    reporter.print("  Saving map....");
    // A project's first map goes into a maps folder that may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(base.parent_path(), ignored);
    StagedFiles files;
    for (const MapFile& file : mapFiles()) {
        const std::filesystem::path path = mapFilePath(base, file.suffix);
        reporter.print("    Saving " + path.string());
        if (!files.stage(path, file.encode(store))) {
            refuse(reporter, path);
            return false;
        }
        reporter.pumpEvents();
    }
    if (!files.commit()) {
        refuseMixed(reporter, files.failedPath());
        return false;
    }
    reporter.print("Map saved.");
    return true;
}

} // namespace varnock
