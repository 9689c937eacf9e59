/*
 * Classifies the command line into a launch mode and picks out the paths the window should open.
 * The batch-export check runs before the "--" options are looked at.
 */
#include "viewer/shell/command_line.h"

#include "viewer/export/batch_export.h"

namespace tarnbrook {

LaunchMode launchModeOf(const std::vector<std::string>& args) {
    if (isBatchSourceExport(args))
        return LaunchMode::BatchExport;
    // Only the first argument is compared for these options; one given later is ignored by
    // launchModeOf.
    if (!args.empty() && args.front() == "--render")
        return LaunchMode::Render;
    if (!args.empty() && args.front() == "--geojson")
        return LaunchMode::GeoJson;
    if (!args.empty() && args.front() == "--link-status")
        return LaunchMode::LinkStatus;
    return LaunchMode::Window;
}

std::vector<std::string> windowPaths(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    for (const std::string& arg : args) {
        // Only exactly "/d" or "/D" is dropped, so "/data" stays a path.
        const bool batchSwitch = arg.size() == 2 && arg[0] == '/' && (arg[1] == 'd' || arg[1] == 'D');
        if (!batchSwitch && arg.rfind("--", 0) != 0)
            paths.push_back(arg);
    }
    return paths;
}

} // namespace tarnbrook
