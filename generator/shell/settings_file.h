#pragma once

#include "generator/shell/project_settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

// The settings file: one value per line, by position, lines 1 to 184 each ended by CR LF, then
// the single character "Z".
inline constexpr int kSettingsLines = 184;

// A file this short counts as missing.
inline constexpr std::size_t kMissingFileBytes = 10;

// The loader looks at no more than this many characters of a file it did not write itself.
inline constexpr std::size_t kSettingsScanLimit = 9000;

// The default file applies the working folder (line 2) and the simulator folder (line 104); a
// project's file leaves them as they are, so a project moved between machines keeps the local
// folders.
enum class SettingsSource { Default, Project };

// The whole text of the settings file for s.
std::string settingsFileText(const ProjectSettings& s);

// The lines as the loader sees them: split at CR, the LF that follows a CR skipped. Only the
// first kSettingsScanLimit characters are scanned, except in a file of the shape this program
// writes (184 CR LF-ended lines and the final "Z"), which is always read whole so that a long
// file it saved itself loads back complete.
std::vector<std::string> settingsFileLines(std::string_view bytes);

// Lines 1 to 184 applied over `current` (a line the file lacks counts as empty). Returns nothing
// when a value cannot be applied, so a damaged file never leaves the panels half loaded. The
// AUTO CULL, AUTO FILL and ISLANDS boxes come back checked whatever their lines hold, and the
// colour scroll bar rule has been applied.
std::optional<ProjectSettings> applySettingsLines(const std::vector<std::string>& lines,
                                                  const ProjectSettings& current,
                                                  SettingsSource source);

// The colour scroll bars: when all of the first four are below 5, or any exceeds 32767, they
// take the built-in colours. Returns false when a value is still unusable (below 0).
bool applyColourBarRule(std::array<int, 5>& bars);

} // namespace varnock
