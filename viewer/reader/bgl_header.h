#pragma once

#include "viewer/reader/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnbrook {

// The first 0xA8 bytes of a terrain-form BGL file. Fields not read here are ignored.
struct TerrainFormHeader {
    explicit TerrainFormHeader(ByteReader& in);

    // 1 at 0x00 and 0x87654321 at 0x76 make the terrain form.
    bool matches() const { return form == 1 && magic == 0x87654321u; }

    std::uint16_t form = 0;
    double northDegrees = 0.0;
    double southDegrees = 0.0;
    double eastDegrees = 0.0;
    double westDegrees = 0.0;
    std::uint32_t terrainHeaderPos = 0; // file position of the terrain header; 0: no terrain data
    std::uint32_t magic = 0;
};

// The first 0xA8 bytes of a section-form BGL file.
struct SectionFormHeader {
    explicit SectionFormHeader(ByteReader& in);

    bool matches() const { return form == 0x0201 && mark == 0x1992; }

    std::uint16_t form = 0;
    std::uint16_t mark = 0;
    std::uint32_t sectionTablePos = 0; // the header's size, where the section table starts
    std::uint32_t sectionCount = 0;
};

// The file header read both ways: the two forms give the same bytes different meanings, and only
// the content decides which one the file has (the file name's extension plays no part).
struct BglHeader {
    static constexpr std::size_t kSize = 0xA8;
    explicit BglHeader(ByteReader& in);

    TerrainFormHeader terrain;
    SectionFormHeader section;

private:
    explicit BglHeader(std::span<const std::uint8_t> bytes);
};

} // namespace tarnbrook
