#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tmf {

// The whole file; throws ToolError "PATH: cannot read: reason" when it cannot be read.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

// Writes to a temporary file in the target's folder and renames it over the target, so a failed
// write leaves neither a partial file nor a damaged older one. Throws ToolError on failure.
void writeFileSafely(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace tmf
