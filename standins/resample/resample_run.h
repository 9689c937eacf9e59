#pragma once

#include <filesystem>

namespace tmf {

// What resample.exe INF does: reads the INF and its sources, resamples them and writes
// DestDir\DestBaseFileName.tmf safely (creating DestDir when it does not exist). Returns the file
// written; throws ToolError "INF:LINE: reason" and leaves no output on any failure.
std::filesystem::path runResample(const std::filesystem::path& inf);

} // namespace tmf
