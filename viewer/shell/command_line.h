#pragma once

#include <string>
#include <vector>

namespace tarnbrook {

// What the program was started for: the batch source export ("/d" in any letter case), a picture
// of the map ("--render"), the loaded scenery as GeoJSON ("--geojson"), the simulator link's state
// ("--link-status"), or the window.
enum class LaunchMode { Window, BatchExport, Render, GeoJson, LinkStatus };
LaunchMode launchModeOf(const std::vector<std::string>& args);

// The paths the window opens: every argument except "/d" and the "--" options. An absolute Linux
// path starts with "/" and is a path all the same.
std::vector<std::string> windowPaths(const std::vector<std::string>& args);

} // namespace tarnbrook
