/*
 * Reads an LWM section's headers and index entries in a chain: the section header at the section's
 * start locates the index header and the cell data, the index header locates the entries, and each
 * position is the earlier record's file position plus a 32-bit offset.
 */
#include "viewer/reader/lwm_section_header.h"

#include "viewer/reader/bgl_record.h"
#include "viewer/reader/lwm_walker.h"

#include <utility>

namespace tarnbrook {

LwmSectionHeader::LwmSectionHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(version);
    in.u32(indexHeaderOffset);
    in.u32(cellDataOffset);
    in.skip(4); // the end of the section, which the cell blocks do not need
}

bool LwmSectionHeader::readable() const {
    return size == kSize && isLwmVersion(version);
}

LwmIndexHeader::LwmIndexHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(entryCount);
    in.u32(firstEntryOffset);
}

SectionRead<LwmIndex> readLwmIndex(const BglFile& file, std::uint32_t sectionPos) {
    const auto header = readRecordAt<LwmSectionHeader>(file, sectionPos);
    // A header that cannot be read or is not an LWM header fails with no message, unlike a bad
    // index header.
    if (!header || !header->readable())
        return {};
    const auto index = readRecordAt<LwmIndexHeader>(file, header->indexHeaderPos());
    if (!index || !index->readable())
        return {std::nullopt, "Index Header size != 12"};
    LwmIndex lwm;
    lwm.cells.entries = readIndexEntries(file, index->firstEntryPos(), index->entryCount);
    // A zero count, or entries that all lie past the file's end, leaves nothing to load and also
    // fails silently.
    if (lwm.cells.entries.empty())
        return {};
    lwm.cells.cellDataPos = header->cellDataPos();
    lwm.version = static_cast<std::uint16_t>(header->version);
    return {std::move(lwm), {}};
}

} // namespace tarnbrook
