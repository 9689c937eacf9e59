/*
 * Builds the terrain bitmap from an elevation model named in a batch step. The model's name is
 * resolved against the working folder unless it has a drive or root. The terrain job supplies the
 * mesh frame and the scale. The output takes its size from the existing terrain bitmap's header,
 * or else from the Main panel's image size boxes. The file is written only after the conversion
 * succeeds.
 */
#include "generator/shell/elevation_from_command.h"

#include "generator/geodata/dem_import.h"
#include "generator/model/bmp_file.h"
#include "generator/model/decimal_text.h"
#include "generator/shell/settings_paths.h"
#include "generator/shell/terrain_commands.h"
#include "generator/terrain/elevation_mesh.h"

#include <system_error>

namespace varnock {

namespace {

bool hasDriveOrRoot(const std::string& name) {
    // True for names with a drive letter such as "C:" and for names that start with either slash.
    // The size checks keep empty and one-character names from being indexed out of range.
    return (name.size() >= 2 && name[1] == ':') || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
}

} // namespace

bool elevationFromCommand(GeneratorState& s, Reporter& reporter, const std::string& file) {
    const TerrainJob job = terrainJob(s.settings);
    const std::string bitmapName = job.projectFile("terrain.bmp");
    const std::filesystem::path bitmap = openablePath(bitmapName);
    DemRequest request;
    request.file = openablePath(hasDriveOrRoot(file) ? file : s.settings.main.workingFolder + "\\" + file);
    request.frame = job.mesh;
    request.scale = job.scale;
    // The existing bitmap is read only for its dimensions. When it is missing or unreadable, the
    // Main panel boxes apply; the geodata test sees a width of 1600 that way.
    if (const auto size = bitmapFileSize(readFileBytes(bitmap))) {
        request.width = size->first;
        request.height = size->second;
    } else {
        request.width = leadingInteger(s.settings.main.imageWidth);
        request.height = leadingInteger(s.settings.main.imageHeight);
    }
    const auto bytes = terrainBitmapFromDem(request, reporter);
    if (!bytes)
        return false;
    std::error_code ignored; // a folder that cannot be made shows as the write's failure
    std::filesystem::create_directories(bitmap.parent_path(), ignored);
    if (!writeTerrainFile(bitmapName, std::string(bytes->begin(), bytes->end()), reporter))
        return false;
    reporter.status("Elevation bitmap written   (" + bitmapName + ")");
    return true;
}

} // namespace varnock
