#pragma once

#include "viewer/reader/byte_reader.h"

#include <cstddef>
#include <cstdint>

namespace tarnbrook {

// The terrain header of a terrain-form BGL file: where its TMF, LWM and VTP sections start.
// Fields not read here are ignored.
struct TerrainHeader {
    static constexpr std::size_t kSize = 100;
    TerrainHeader(ByteReader& in, std::uint32_t pos);

    // The size must be 100 and bits 8 to 15 of the version 2.
    bool readable() const { return size == kSize && ((version >> 8) & 0xFF) == 2; }

    // File positions of the sections; 0 when the file has none of that kind. Positions are
    // 32-bit and wrap as the file's fields do.
    std::uint32_t elevationPos() const { return sectionPos(elevationOffset); }
    std::uint32_t landclassPos() const { return sectionPos(landclassOffset); }
    std::uint32_t lwmPos() const { return sectionPos(lwmOffset); }
    std::uint32_t vtpPos() const { return sectionPos(vtpOffset); }

    std::uint32_t at = 0; // file position of this header
    std::uint32_t size = 0;
    std::uint32_t version = 0;
    // Bytes from this header's start to each section; 0 when it is absent.
    std::uint32_t elevationOffset = 0;
    std::uint32_t landclassOffset = 0;
    std::uint32_t lwmOffset = 0;
    std::uint32_t vtpOffset = 0;

private:
    std::uint32_t sectionPos(std::uint32_t offset) const { return offset == 0 ? 0 : at + offset; }
};

} // namespace tarnbrook
