#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"
#include "viewer/reader/cell_block_loader.h"
#include "viewer/reader/section_read.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnbrook {

inline constexpr std::uint16_t kVtpVersion = 0x0100;

// The VTP section header, at the start of the section.
struct VtpSectionHeader {
    static constexpr std::size_t kSize = 20;
    VtpSectionHeader(ByteReader& in, std::uint32_t pos);

    bool readable() const { return size == kSize && version == kVtpVersion; }
    std::uint32_t indexHeaderPos() const { return at + indexHeaderOffset; }
    std::uint32_t textureListPos() const { return at + textureListOffset; }

    std::uint32_t at = 0; // file position of this header
    std::uint32_t size = 0;
    std::uint32_t version = 0;
    std::uint32_t indexHeaderOffset = 0; // bytes from this header's start
    std::uint32_t textureListOffset = 0; // bytes from this header's start
};

struct VtpIndexHeader {
    static constexpr std::size_t kSize = 16;
    VtpIndexHeader(ByteReader& in, std::uint32_t pos);

    bool readable() const { return size == kSize; }
    std::uint32_t firstEntryPos() const { return at + firstEntryOffset; }
    std::uint32_t cellDataPos() const { return at + cellDataOffset; }

    std::uint32_t at = 0;
    std::uint32_t size = 0;
    std::uint32_t entryCount = 0;
    std::uint32_t firstEntryOffset = 0; // bytes from this header's start
    std::uint32_t cellDataOffset = 0;   // bytes from this header's start
};

struct TextureListHeader {
    static constexpr std::size_t kSize = 20;
    TextureListHeader(ByteReader& in, std::uint32_t pos);

    bool readable() const { return size == kSize; }
    std::uint32_t entriesPos() const { return at + entriesOffset; }
    std::uint32_t namesPos() const { return at + namesOffset; }

    std::uint32_t at = 0;
    std::uint32_t size = 0;
    std::uint32_t textureCount = 0;
    std::uint32_t entriesOffset = 0; // bytes from this header's start to the 8-byte entries
    std::uint32_t namesOffset = 0;   // bytes from this header's start to the name block
    std::uint32_t namesSize = 0;     // bytes in the name block
};

// A VTP section's index as its headers give it, read from the section's start, and where its
// texture list lies.
struct VtpIndex {
    CellIndex cells;
    std::uint32_t textureListPos = 0;
};
SectionRead<VtpIndex> readVtpIndex(const BglFile& file, std::uint32_t sectionPos);

// The texture list as the section keeps it: its entries followed directly by its name block, as
// much of both as the file holds. Nothing when the list's header is not readable.
struct TextureList {
    std::vector<std::uint8_t> bytes;
    std::int32_t count = 0;
};
std::optional<TextureList> readTextureList(const BglFile& file, std::uint32_t listPos);

} // namespace tarnbrook
