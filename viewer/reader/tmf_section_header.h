#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"
#include "viewer/reader/section_read.h"
#include "viewer/reader/tmf_render_api.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnbrook {

// What both TMF section headers give: where the index block and the data lie. The layout of the
// index and the data belongs to TMFRender; they are passed through unchanged.
struct TmfSectionHeader {
    // The first 16 bytes of the index block are a head that TMFRender does not scan.
    static constexpr std::uint32_t kIndexHeadSize = 16;

    std::uint32_t indexPos() const { return at + indexBlockOffset + kIndexHeadSize; }
    std::uint32_t dataPos() const { return at + dataOffset; }

    std::uint32_t at = 0; // file position of the header, the section's start
    std::uint32_t size = 0;
    std::uint32_t indexBlockSize = 0;   // bytes, the 16-byte head included
    std::uint32_t indexBlockOffset = 0; // bytes from the section's start
    std::uint32_t dataOffset = 0;       // bytes from the section's start
};

struct TmfElevationHeader : TmfSectionHeader {
    static constexpr std::size_t kSize = 44;
    TmfElevationHeader(ByteReader& in, std::uint32_t pos);
    bool readable() const { return size == kSize; }
};

struct TmfClassHeader : TmfSectionHeader {
    static constexpr std::size_t kSize = 36;
    TmfClassHeader(ByteReader& in, std::uint32_t pos);
    bool readable() const { return size == kSize; }
};

enum class TmfKind { Elevation, Landclass };

// A TMF section as TMFRender describes it, with its own context, its index and its data.
struct TmfSection {
    void* context = nullptr; // the caller's to keep or delete
    double minLat = 0.0;     // the northern edge
    double minLong = 0.0;    // the western edge
    double maxLat = 0.0;     // the southern edge
    double maxLong = 0.0;    // the eastern edge
    std::int32_t cellCount = 0;
    std::int32_t dataSize = 0;
    std::vector<std::uint8_t> index; // the index block without its head
    std::vector<std::uint8_t> data;  // dataSize bytes; what the file lacks stays zero
};

// Reads the TMF section at sectionPos and has the library scan its index. A header of the wrong
// size fails with its message; an index that is empty, unreadable or gives no cells, and counts
// or sizes the file cannot hold, fail without one and leave no context behind.
SectionRead<TmfSection> readTmfSection(const BglFile& file, std::uint32_t sectionPos, TmfKind kind,
                                       const TmfRenderApi& tmf);

} // namespace tarnbrook
