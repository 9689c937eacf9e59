#include "viewer/reader/cell_block_loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tarnbrook {

namespace {

constexpr std::size_t kEntrySize = 12;
constexpr std::uint64_t kDataPerFileByte = 4;

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

std::vector<IndexEntry> readIndexEntries(const BglFile& file, std::uint32_t pos, std::uint32_t count) {
    const std::uint64_t present = std::min<std::uint64_t>(count, file.available(pos) / kEntrySize);
    std::vector<std::uint8_t> raw(present * kEntrySize);
    const std::size_t got = file.readAt(pos, raw.data(), raw.size());
    std::vector<IndexEntry> entries(got / kEntrySize);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint8_t* p = raw.data() + i * kEntrySize;
        entries[i] = IndexEntry{le32(p), le32(p + 4), le32(p + 8)};
    }
    return entries;
}

void loadCellBlocks(const BglFile& file, const std::vector<IndexEntry>& entries, std::uint32_t dataStart,
                    TerrainSection& section) {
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
        const std::uint64_t room = std::min<std::uint64_t>(entry.size, limit - dataSize);
        const std::uint32_t pos = dataStart + entry.offset;
        errno = 0;
        const std::size_t got = file.readAt(pos, section.data.data() + dataSize, room);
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
