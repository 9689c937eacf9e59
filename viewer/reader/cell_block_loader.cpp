/*
 * Reads a terrain section's index entries and copies every indexed cell's bytes into one
 * contiguous buffer, recording where each cell starts and how many bytes were read for it. The
 * buffer is capped by the int32 range and by four times the file size, so a damaged index cannot
 * force a huge allocation.
 */
#include "viewer/reader/cell_block_loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tarnbrook {

namespace {

constexpr std::uint64_t kDataPerFileByte = 4;

} // namespace

std::vector<IndexEntry> readIndexEntries(const BglFile& file, std::uint32_t pos, std::uint32_t count) {
    // Only whole entries the file holds are read; for example, with 12-byte entries, 30 bytes left
    // and count 10, present is 2.
    const std::uint64_t present = std::min<std::uint64_t>(count, file.available(pos) / IndexEntry::kSize);
    std::vector<std::uint8_t> raw(present * IndexEntry::kSize);
    const std::size_t got = file.readAt(pos, raw.data(), raw.size());
    // A short read is cut down to whole entries, so each emplace_back constructs from a full
    // entry.
    ByteReader in(std::span<const std::uint8_t>(raw).first(got - got % IndexEntry::kSize));
    std::vector<IndexEntry> entries;
    entries.reserve(got / IndexEntry::kSize);
    while (!in.atEnd())
        entries.emplace_back(in);
    return entries;
}

void loadCellBlocks(const BglFile& file, const CellIndex& index, TerrainSection& section) {
    const std::vector<IndexEntry>& entries = index.entries;
    const std::uint64_t limit =
        std::min<std::uint64_t>(std::numeric_limits<std::int32_t>::max(), kDataPerFileByte * file.size());
    std::uint64_t total = 0;
    for (const IndexEntry& entry : entries)
        total = std::min(limit, total + entry.size);

    section.cells.clear();
    section.cells.reserve(entries.size());
    section.data.assign(total, 0);
    section.data.shrink_to_fit();

    std::uint64_t dataSize = 0;
    for (const IndexEntry& entry : entries) {
        // Once the buffer is full, room is 0 and each later cell gets an empty block.
        const std::uint64_t room = std::min<std::uint64_t>(entry.size, limit - dataSize);
        const std::uint32_t pos = index.cellDataPos + entry.offset;
        errno = 0;
        const std::size_t got = file.readAt(pos, section.data.data() + dataSize, room);
        // A short read is reported but the cell is still kept, with the bytes actually read as its
        // size. dataSize still advances by room, so later cells keep their slots.
        if (got < entry.size)
            std::printf("Error reading coast data : %s\n", std::strerror(errno));
        section.cells.push_back(
            CellIndexEntry{entry.cellId, static_cast<std::int32_t>(dataSize), static_cast<std::int32_t>(got)});
        dataSize += room;
    }
    section.dataSize = static_cast<std::int32_t>(dataSize);
    section.cellCount = static_cast<std::int32_t>(section.cells.size());
}

} // namespace tarnbrook
