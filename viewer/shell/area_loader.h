#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarnbrook {

class CTarnbrookDoc;
class Prompts;

// One-time message bits of the stored "Warnings" value.
inline constexpr int kWarnedSimulatorKey = 1;
inline constexpr int kWarnedTmfRender = 2;

inline constexpr const char* kMissingSimulatorKey =
    "Failed to find FS9 registry key - can't locate scenery folder.";
// What the message goes on to say: there is no registry here, only what stands in for it.
inline constexpr const char* kSimulatorFolderHint =
    "\n\nOn this system the simulator's folder (the one holding fs9.exe) comes from the environment "
    "variable TARNBROOK_FS9_PATH or, when that is not set, from the setting \"Simulator/EXE Path\" in "
    "Tarnbrook's settings file.";

// The simulator's folder (where fs9.exe lives) stands in for the registry value "EXE Path": the
// environment variable TARNBROOK_FS9_PATH when set and not empty, else the stored setting
// "Simulator/EXE Path" when not empty (both may be Windows-style), else nothing, which counts as
// a missing registry key.
inline constexpr const char* kSimulatorPathVariable = "TARNBROOK_FS9_PATH";
std::optional<std::filesystem::path> simulatorFolder(const std::string& storedSetting);

// What area loading works on: the document, the message boxes, the simulator's folder and the
// stored one-time message bits (updated in place).
struct SceneryContext {
    CTarnbrookDoc& doc;
    Prompts& prompts;
    std::optional<std::filesystem::path> simulator;
    int& warnings;
};

// Whether a file name matches a pattern with "?" (one character) and "*" (any run), ignoring
// letter case as Windows does.
bool matchesPattern(const std::string& name, const std::string& pattern);

// Opens (quietly) every file matching `pattern` in the scenery folder of every region folder of
// the simulator's "Scenery" folder; true when any matched. Reports "Didn't find any file matching
// ..." when none did, and the missing simulator once.
bool searchScenery(SceneryContext& context, const std::string& pattern);

// The 4-character region of a path of the form ...\RRRR\scenery\FILE (either separator), when the
// separator before FILE lies more than 13 characters into the path.
std::optional<std::string> regionOfPath(const std::string& path);

// Loads the simulator's scenery around a point: the area file, then (when that found anything)
// the region file, the navaids of the region the area came from and, with landclass terrain,
// "worldlc.bgl". True when the view should be redrawn.
bool loadArea(SceneryContext& context, double latitude, double longitude, bool landclassTerrain);

} // namespace tarnbrook
