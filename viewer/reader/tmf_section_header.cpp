/*
 * Reads a TMF elevation or landclass section header and copies the index block without its 16-byte
 * head. It then has TMFRender scan that index in a fresh context to learn the bounds, cell counts
 * and data size. The data block is read into a buffer of the library's size. The library's calls
 * act on the current context, so TMFSetContext must follow TMFCreateContext before any scan or
 * query. Each failure after creation deletes the context; on success it passes to the caller.
 */
#include "viewer/reader/tmf_section_header.h"

#include "viewer/reader/bgl_record.h"

#include <utility>

namespace tarnbrook {

namespace {

// The three placement fields are consecutive words, found at 0x20 in an elevation header and 0x18
// in a class header.
void readPlacement(ByteReader& in, TmfSectionHeader& header) {
    in.u32(header.indexBlockSize);
    in.u32(header.indexBlockOffset);
    in.u32(header.dataOffset);
}

// The two headers differ only in size and in where the placement fields sit.
template <typename Header>
std::optional<TmfSectionHeader> readTmfHeader(const BglFile& file, std::uint32_t pos) {
    const auto header = readRecordAt<Header>(file, pos);
    if (!header || !header->readable())
        return std::nullopt;
    return *header;
}

} // namespace

TmfElevationHeader::TmfElevationHeader(ByteReader& in, std::uint32_t pos) {
    at = pos;
    in.u32(size);
    in.skip(0x20 - 0x04);
    readPlacement(in, *this);
}

TmfClassHeader::TmfClassHeader(ByteReader& in, std::uint32_t pos) {
    at = pos;
    in.u32(size);
    in.skip(0x18 - 0x04);
    readPlacement(in, *this);
}

SectionRead<TmfSection> readTmfSection(const BglFile& file, std::uint32_t sectionPos, TmfKind kind,
                                       const TmfRenderApi& tmf) {
    const std::optional<TmfSectionHeader> header = kind == TmfKind::Elevation
                                                       ? readTmfHeader<TmfElevationHeader>(file, sectionPos)
                                                       : readTmfHeader<TmfClassHeader>(file, sectionPos);
    // Only a header failure carries a message; every later failure returns an empty result.
    if (!header)
        return {std::nullopt, kind == TmfKind::Elevation ? "Unreadable TMF elevation header"
                                                         : "Unreadable TMF class header"};
    const std::uint32_t indexSize = header->indexBlockSize;
    const std::uint32_t indexPos = header->indexPos();
    // The size must exceed the head, which also keeps the subtraction from wrapping. For example,
    // 16 leaves nothing to scan and is refused, while 116 needs 100 bytes available from indexPos.
    if (indexSize <= TmfSectionHeader::kIndexHeadSize ||
        indexSize - TmfSectionHeader::kIndexHeadSize > file.available(indexPos))
        return {};
    TmfSection section;
    section.index.resize(indexSize - TmfSectionHeader::kIndexHeadSize);
    if (file.readAt(indexPos, section.index.data(), section.index.size()) != section.index.size())
        return {};

    void* context = tmf.TMFCreateContext();
    tmf.TMFSetContext(context);
    tmf.TMFScanIndex(section.index.data(), static_cast<std::int32_t>(section.index.size()));
    if (tmf.TMFTotalCells() < 1) {
        tmf.TMFDeleteContext(context);
        return {};
    }
    // Asked in the order the library's users have always asked.
    section.minLat = tmf.TMFMinLat();
    section.minLong = tmf.TMFMinLong();
    section.maxLat = tmf.TMFMaxLat();
    section.maxLong = tmf.TMFMaxLong();
    const std::int64_t cellsY = tmf.TMFCellsY();
    const std::int64_t cellsX = tmf.TMFCellsX();
    const std::int64_t dataSize = tmf.TMFDataSize();
    // The library derives these from the file: a cell count or data size the file cannot hold
    // means a damaged section, not a reason to allocate it.
    const auto fileSize = static_cast<std::int64_t>(file.size());
    // The counts are 64-bit, so the product of two 32-bit values cannot overflow before it is
    // compared with the file size.
    if (cellsX < 1 || cellsY < 1 || cellsX * cellsY > fileSize || dataSize < 0 || dataSize > fileSize) {
        tmf.TMFDeleteContext(context);
        return {};
    }
    section.context = context;
    section.cellCount = static_cast<std::int32_t>(cellsX * cellsY);
    section.dataSize = static_cast<std::int32_t>(dataSize);
    section.data.assign(static_cast<std::size_t>(dataSize), 0);
    // Unlike the index read, a short data read is not treated as a failure.
    file.readAt(header->dataPos(), section.data.data(), section.data.size());
    return {std::move(section), {}};
}

} // namespace tarnbrook
