#pragma once

// Small sections built in code for the stand-ins' tests. Header only; the tools do not use it.

#include "standins/tmf/tmf_format.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tmf::test {

// A section of the given kind whose cell (column, row) holds value(column, row, i, j) at sample
// row i, column j; the layout spans exactly the cells given.
inline Section makeSection(SampleType type, int lod,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& cells,
                           const std::function<int(std::uint32_t, std::uint32_t, int, int)>& value) {
    Section s;
    s.layout.type = type;
    s.layout.lod = lod;
    std::uint32_t minC = UINT32_MAX, minR = UINT32_MAX, maxC = 0, maxR = 0;
    for (const auto& [column, row] : cells) {
        minC = std::min(minC, column);
        minR = std::min(minR, row);
        maxC = std::max(maxC, column);
        maxR = std::max(maxR, row);
        const auto size = static_cast<std::uint32_t>(cellBytes(type));
        s.cells.push_back({column, row, static_cast<std::uint32_t>(s.data.size()), size});
        for (int i = 0; i < kSamplesPerSide; ++i) {
            for (int j = 0; j < kSamplesPerSide; ++j) {
                const auto v = static_cast<std::uint16_t>(value(column, row, i, j));
                s.data.push_back(static_cast<std::uint8_t>(v));
                if (type == SampleType::Elevation)
                    s.data.push_back(static_cast<std::uint8_t>(v >> 8));
            }
        }
    }
    s.layout.firstColumn = minC;
    s.layout.firstRow = minR;
    s.layout.cellsAcross = maxC - minC + 1;
    s.layout.cellsDown = maxR - minR + 1;
    return s;
}

// The index part of an encoded section: what the viewer hands to TMFScanIndex.
inline std::vector<std::uint8_t> indexOf(const std::vector<std::uint8_t>& encoded) {
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(encoded[at] | encoded[at + 1] << 8 | encoded[at + 2] << 16 |
                                          encoded[at + 3] << 24);
    };
    const std::size_t fields = u32(0) == kElevationHeaderSize ? 0x20 : 0x18;
    const std::uint32_t size = u32(fields), offset = u32(fields + 4);
    return {encoded.begin() + offset + kIndexHeadSize, encoded.begin() + offset + size};
}

// The data part of an encoded section.
inline std::vector<std::uint8_t> dataOf(const std::vector<std::uint8_t>& encoded) {
    const std::size_t fields = encoded[0] == kElevationHeaderSize ? 0x20 : 0x18;
    const std::uint32_t offset = encoded[fields + 8] | encoded[fields + 9] << 8 | encoded[fields + 10] << 16;
    return {encoded.begin() + offset, encoded.end()};
}

inline void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

} // namespace tmf::test
