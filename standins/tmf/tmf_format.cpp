/*
 * Writes and checks a section: a header with the layout and the index and data offsets, an index
 * block of a 16-byte head, a 24-byte descriptor repeating the layout and one 16-byte entry per
 * cell, then the cell samples. encodeSection lays the cells back to back; decodeSection checks the
 * header, lets scanIndex filter the entries, demands that none was dropped, and copies the cell
 * data into a fresh buffer.
 */
#include "standins/tmf/tmf_format.h"

#include "standins/tmf/le_bytes.h"
#include "standins/tmf/lod_grid.h"
#include "standins/tmf/tool_error.h"

#include <limits>
#include <set>
#include <string>
#include <utility>

namespace tmf {

namespace {

constexpr std::uint64_t kLargestEnd = std::numeric_limits<std::int32_t>::max();

std::uint32_t headerSize(SampleType type) {
    return type == SampleType::Elevation ? kElevationHeaderSize : kClassHeaderSize;
}

// Where the three block fields lie in the header of each kind.
std::size_t blockFields(SampleType type) {
    // After the 4-byte size and 20 layout bytes an elevation header has 8 zero bytes, so its block
    // fields start at 0x20 rather than 0x18.
    return type == SampleType::Elevation ? 0x20 : 0x18;
}

void putLayout(ByteSink& out, const Layout& layout) {
    // Twenty bytes: type, LOD, samples per side in 16 bits, then four 32-bit fields; readLayout
    // reads them at the same offsets.
    out.u8(static_cast<std::uint8_t>(layout.type));
    out.u8(static_cast<std::uint32_t>(layout.lod));
    out.u16(static_cast<std::uint32_t>(layout.samplesPerSide));
    out.u32(layout.firstColumn);
    out.u32(layout.firstRow);
    out.u32(layout.cellsAcross);
    out.u32(layout.cellsDown);
}

// The 20 layout bytes at `at`, if they describe a layout this format allows.
std::optional<Layout> readLayout(const ByteSource& in, std::size_t at) {
    const auto type = in.u8(at);
    const auto lod = in.u8(at + 1);
    const auto samples = in.u16(at + 2);
    const auto column = in.u32(at + 4);
    const auto row = in.u32(at + 8);
    const auto across = in.u32(at + 12);
    const auto down = in.u32(at + 16);
    if (!down) // the last field: when it is there, so are the others
        return std::nullopt;
    if (*type > 1 || *lod > static_cast<std::uint32_t>(kMaxLod) || *samples != kSamplesPerSide)
        return std::nullopt;
    const LodGrid grid(static_cast<int>(*lod));
    // Sums are taken in 64 bits so a huge first column cannot wrap; at LOD 8, with 768 columns,
    // first column 760 allows at most 8 across.
    if (*across == 0 || *down == 0 ||
        *column + static_cast<std::uint64_t>(*across) > static_cast<std::uint64_t>(grid.columns()) ||
        *row + static_cast<std::uint64_t>(*down) > static_cast<std::uint64_t>(grid.rows()))
        return std::nullopt;
    return Layout{static_cast<SampleType>(*type),
                  static_cast<int>(*lod),
                  kSamplesPerSide,
                  *column,
                  *row,
                  *across,
                  *down};
}

std::uint64_t key(std::uint32_t column, std::uint32_t row) {
    return (static_cast<std::uint64_t>(row) << 32) | column;
}

} // namespace

std::size_t bytesPerSample(SampleType type) {
    return type == SampleType::Elevation ? 2 : 1;
}

std::size_t cellBytes(SampleType type) {
    return static_cast<std::size_t>(kSamplesPerSide) * kSamplesPerSide * bytesPerSample(type);
}

std::optional<ScannedIndex> scanIndex(std::span<const std::uint8_t> index) {
    const ByteSource in(index);
    const auto layout = readLayout(in, 0);
    const auto count = in.u32(20);
    if (!layout || !count)
        return std::nullopt;
    ScannedIndex scanned{*layout, {}, 0};
    // At least 24 bytes are present, since the count at offset 20 was read; an index of 72 bytes
    // fits 3 entries, so a count of 5 reads only 3.
    const std::uint64_t fits = (index.size() - kDescriptorSize) / kEntrySize;
    const std::uint64_t entries = std::min<std::uint64_t>(*count, fits);
    std::set<std::uint64_t> seen;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::size_t at = kDescriptorSize + static_cast<std::size_t>(i) * kEntrySize;
        const CellEntry e{*in.u32(at), *in.u32(at + 4), *in.u32(at + 8), *in.u32(at + 12)};
        const std::uint64_t end = static_cast<std::uint64_t>(e.offset) + e.size;
        // By short-circuit order only entries passing every other test are recorded in seen, so a
        // rejected entry does not block a later valid one at the same position.
        if (!layout->holds(e.column, e.row) || e.size != cellBytes(layout->type) || end > kLargestEnd ||
            !seen.insert(key(e.column, e.row)).second)
            continue;
        scanned.cells.push_back(e);
        // dataSize grows to the largest end of any kept entry, the data length that covers them
        // all.
        scanned.dataSize = std::max(scanned.dataSize, static_cast<std::uint32_t>(end));
    }
    return scanned;
}

std::vector<std::uint8_t> encodeSection(const Section& section) {
    const SampleType type = section.layout.type;
    const std::uint32_t head = headerSize(type);
    // A 16-byte head, a 24-byte descriptor and 16 bytes per cell: two cells make 72 bytes.
    const auto indexSize =
        static_cast<std::uint32_t>(kIndexHeadSize + kDescriptorSize + section.cells.size() * kEntrySize);
    const auto dataSize = static_cast<std::uint32_t>(section.cells.size() * cellBytes(type));

    ByteSink out;
    // A class header is 4 + 20 + 12 = 36 bytes, an elevation header 44 with its 8 zero bytes; the
    // index starts at offset head and the data right after it.
    out.u32(head);
    putLayout(out, section.layout);
    if (type == SampleType::Elevation)
        out.zeros(8);
    out.u32(indexSize);
    out.u32(head);
    out.u32(head + indexSize);

    out.u32(indexSize);
    out.u32(static_cast<std::uint32_t>(section.cells.size()));
    out.u32(dataSize);
    out.u32(0);
    putLayout(out, section.layout);
    out.u32(static_cast<std::uint32_t>(section.cells.size()));
    std::uint32_t offset = 0;
    for (const CellEntry& cell : section.cells) {
        out.u32(cell.column);
        out.u32(cell.row);
        // Offsets are written afresh, back to back in cell order; each cell's bytes are then taken
        // from section.data at its own offset.
        out.u32(offset);
        out.u32(cell.size);
        offset += cell.size;
    }
    for (const CellEntry& cell : section.cells)
        out.raw(std::span(section.data).subspan(cell.offset, cell.size));
    return out.take();
}

Section decodeSection(std::span<const std::uint8_t> bytes, SampleType expected, const std::string& what) {
    const auto fail = [&](const std::string& why) -> ToolError { return ToolError(what + ": " + why); };
    const ByteSource in(bytes);
    const std::uint32_t head = headerSize(expected);
    if (in.u32(0) != head)
        throw fail("the header size is not " + std::to_string(head));
    const std::size_t fields = blockFields(expected);
    const auto indexSize = in.u32(fields);
    const auto indexOffset = in.u32(fields + 4);
    const auto dataOffset = in.u32(fields + 8);
    const auto layout = readLayout(in, 4);
    if (!indexSize || !layout || layout->type != expected)
        throw fail("the header's layout is not one of this format");
    // The block needs its 16-byte head plus the 24-byte descriptor, 40 bytes, before any entry.
    if (*indexSize < kIndexHeadSize + kDescriptorSize)
        throw fail("the index block is too small");
    const auto index =
        in.span(static_cast<std::uint64_t>(*indexOffset) + kIndexHeadSize, *indexSize - kIndexHeadSize);
    if (!index)
        throw fail("the index block runs past the end of the file");
    const auto scanned = scanIndex(*index);
    if (!scanned || !(scanned->layout == *layout))
        throw fail("the index does not describe the same cells as the header");
    const std::uint64_t declared = *ByteSource(*index).u32(20);
    // Every listed entry must survive scanIndex, and the index must hold exactly the descriptor
    // plus the listed entries, so dropped entries and trailing bytes both fail.
    if (scanned->cells.size() != declared || declared * kEntrySize + kDescriptorSize != (*index).size())
        throw fail("the index holds " + std::to_string(scanned->cells.size()) + " usable cells of " +
                   std::to_string(declared) + " listed");
    // scanned->dataSize is the largest end among the entries, so each subspan below lies inside
    // this span.
    const auto data = in.span(*dataOffset, scanned->dataSize);
    if (!data)
        throw fail("the data cells run past the end of the file");
    Section section{*layout, scanned->cells, {}};
    // Kept back to back in index order, so a section read and written again is laid out anew.
    std::uint32_t offset = 0;
    for (CellEntry& cell : section.cells) {
        const auto samples = (*data).subspan(cell.offset, cell.size);
        section.data.insert(section.data.end(), samples.begin(), samples.end());
        cell.offset = offset;
        offset += cell.size;
    }
    return section;
}

} // namespace tmf
