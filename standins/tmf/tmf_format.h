#pragma once

// Our TMF sections: a header, an index block and the data cells (README.md beside this file).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tmf {

enum class SampleType : std::uint8_t { Elevation = 0, Class = 1 };

inline constexpr int kSamplesPerSide = 257;
inline constexpr std::uint32_t kElevationHeaderSize = 44;
inline constexpr std::uint32_t kClassHeaderSize = 36;
inline constexpr std::uint32_t kIndexHeadSize = 16;
inline constexpr std::uint32_t kDescriptorSize = 24;
inline constexpr std::uint32_t kEntrySize = 16;
// Class samples with this value (Transparent) carry no class of their own.
inline constexpr std::uint8_t kTransparentClass = 254;

std::size_t bytesPerSample(SampleType type);
std::size_t cellBytes(SampleType type); // one data cell of 257 x 257 samples

// Where a section lies on the LOD grid: held both by the section header (for the tools) and by the
// start of the index (for the library, which sees the index only).
struct Layout {
    SampleType type = SampleType::Elevation;
    int lod = 0;
    int samplesPerSide = kSamplesPerSide;
    std::uint32_t firstColumn = 0;
    std::uint32_t firstRow = 0;
    std::uint32_t cellsAcross = 0;
    std::uint32_t cellsDown = 0;

    bool operator==(const Layout&) const = default;
    bool holds(std::uint32_t column, std::uint32_t row) const {
        return column >= firstColumn && column - firstColumn < cellsAcross && row >= firstRow &&
               row - firstRow < cellsDown;
    }
};

// One data cell: its LOD grid position and where its samples lie in the section's data.
struct CellEntry {
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    std::uint32_t offset = 0; // from the start of the data
    std::uint32_t size = 0;

    bool operator==(const CellEntry&) const = default;
};

struct Section {
    Layout layout;
    std::vector<CellEntry> cells;
    std::vector<std::uint8_t> data;
};

// The index as the library reads it: the cells that can be used, and the data size that holds
// them all. Nothing when the layout itself is unusable.
struct ScannedIndex {
    Layout layout;
    std::vector<CellEntry> cells;
    std::uint32_t dataSize = 0;
};

// Reads the index (the index block after its 16-byte head) without trusting any of it: it never
// reads past `index`, and drops every entry whose position lies outside the layout, that repeats
// an earlier position, whose size is not one data cell or whose bytes would end past 2^31 - 1.
std::optional<ScannedIndex> scanIndex(std::span<const std::uint8_t> index);

// A section with its cells back to back in index order: header, index block, data.
std::vector<std::uint8_t> encodeSection(const Section& section);

// Reads the section at the start of `bytes` and checks all of it: the header size of its kind,
// the header agreeing with the index, every entry usable and its data present. Throws ToolError
// with the reason, prefixed by `what` (the file, and which section).
Section decodeSection(std::span<const std::uint8_t> bytes, SampleType expected, const std::string& what);

} // namespace tmf
