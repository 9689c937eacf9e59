#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"
#include "viewer/reader/cell_block_loader.h"
#include "viewer/reader/section_read.h"

#include <cstddef>
#include <cstdint>

namespace tarnbrook {

// The LWM section header, at the start of the section.
struct LwmSectionHeader {
    static constexpr std::size_t kSize = 20;
    LwmSectionHeader(ByteReader& in, std::uint32_t pos);

    // Size 20 and one of the three LWM versions.
    bool readable() const;
    std::uint32_t indexHeaderPos() const { return at + indexHeaderOffset; }
    std::uint32_t cellDataPos() const { return at + cellDataOffset; }

    std::uint32_t at = 0; // file position of this header
    std::uint32_t size = 0;
    std::uint32_t version = 0;
    std::uint32_t indexHeaderOffset = 0; // bytes from this header's start
    std::uint32_t cellDataOffset = 0;    // bytes from this header's start
};

struct LwmIndexHeader {
    static constexpr std::size_t kSize = 12;
    LwmIndexHeader(ByteReader& in, std::uint32_t pos);

    bool readable() const { return size == kSize; }
    std::uint32_t firstEntryPos() const { return at + firstEntryOffset; }

    std::uint32_t at = 0;
    std::uint32_t size = 0;
    std::uint32_t entryCount = 0;
    std::uint32_t firstEntryOffset = 0; // bytes from this header's start
};

// An LWM section's index as its headers give it, read from the section's start. A section whose
// header is not an LWM header, or that has no index entry, fails without a message of its own.
struct LwmIndex {
    std::uint16_t version = 0;
    CellIndex cells;
};
SectionRead<LwmIndex> readLwmIndex(const BglFile& file, std::uint32_t sectionPos);

} // namespace tarnbrook
