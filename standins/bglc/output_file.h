#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bglc {

// Writes the bytes to a temporary file in the target's folder and renames it over the target,
// so that a failed write never leaves a partial BGL file, nor destroys an older one. Returns an
// empty text on success, else what went wrong.
std::string writeFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes);

// SOURCE with its extension replaced by ".bgl" (or ".bgl" appended when it has none).
std::string outputPathFor(const std::string& source);

} // namespace bglc
