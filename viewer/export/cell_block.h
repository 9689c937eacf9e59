#pragma once

#include "viewer/reader/terrain_section.h"

#include <algorithm>
#include <span>

namespace tarnbrook {

// The bytes of one cell's block; an entry that points outside the section's data gives only the
// part that lies inside, never a read past the end.
inline std::span<const std::uint8_t> cellBlock(const TerrainSection& section, const CellIndexEntry& entry) {
    const std::span<const std::uint8_t> data(section.data);
    if (entry.offset < 0 || entry.size <= 0 || static_cast<std::size_t>(entry.offset) >= data.size())
        return {};
    const std::size_t offset = static_cast<std::size_t>(entry.offset);
    const std::size_t size = std::min(static_cast<std::size_t>(entry.size), data.size() - offset);
    return data.subspan(offset, size);
}

} // namespace tarnbrook
