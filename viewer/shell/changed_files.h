#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnbrook {

class CTarnbrookDoc;
class Prompts;

// The modification time of a file in seconds since the epoch, nothing when it cannot be examined.
using FileTimeSource = std::function<std::optional<std::int64_t>(const std::string& path)>;
std::optional<std::int64_t> fileModificationTime(const std::string& path);

// Checks the files of the LWM, VTP, TMF elevation and TMF class sections, in that order, for a new
// modification time and asks "PATH has changed. Reload?"; Yes reloads quietly. Either way the new
// time is kept for every section of that file, so each change is asked about once. Returns
// whether anything was reloaded.
bool reloadChangedFiles(CTarnbrookDoc& doc, Prompts& prompts,
                        const FileTimeSource& timeOf = fileModificationTime);

} // namespace tarnbrook
