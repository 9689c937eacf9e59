#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace varnock {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes bytes as the whole file. The bytes go to a temporary file in the same folder that is
// then renamed over the old one, so a failed write leaves the previous file as it was. Returns
// false when the file could not be written.
bool writeWholeFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace varnock
