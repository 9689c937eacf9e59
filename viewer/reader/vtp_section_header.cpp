/*
 * Reads a VTP section's three fixed headers, each from its own file position, keeping offsets
 * relative to that position so the pos accessors give absolute places. readVtpIndex chains them
 * from the section start to the index entries and returns an error text at the first failed check.
 * readTextureList copies the texture entries and name block, cut to what the file holds.
 */
#include "viewer/reader/vtp_section_header.h"

#include "viewer/reader/bgl_record.h"

#include <algorithm>
#include <utility>

namespace tarnbrook {

namespace {

constexpr std::size_t kTextureEntrySize = 8;

} // namespace

// Reads 16 bytes and skips 4, matching kSize; readable() then checks the stored size and version.
VtpSectionHeader::VtpSectionHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(version);
    in.u32(indexHeaderOffset);
    in.u32(textureListOffset);
    in.skip(4); // the end of the section, which the cell blocks do not need
}

VtpIndexHeader::VtpIndexHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(entryCount);
    in.u32(firstEntryOffset);
    in.u32(cellDataOffset);
}

TextureListHeader::TextureListHeader(ByteReader& in, std::uint32_t pos) : at(pos) {
    in.u32(size);
    in.u32(textureCount);
    in.u32(entriesOffset);
    in.u32(namesOffset);
    in.u32(namesSize);
}

SectionRead<VtpIndex> readVtpIndex(const BglFile& file, std::uint32_t sectionPos) {
    const auto header = readRecordAt<VtpSectionHeader>(file, sectionPos);
    if (!header || !header->readable())
        return {std::nullopt, "Unreadable VTP header"};
    const auto index = readRecordAt<VtpIndexHeader>(file, header->indexHeaderPos());
    if (!index || !index->readable())
        return {std::nullopt, "Unreadable VTP Index header"};
    VtpIndex vtp;
    // An index with no readable entries refuses the whole section.
    vtp.cells.entries = readIndexEntries(file, index->firstEntryPos(), index->entryCount);
    if (vtp.cells.entries.empty())
        return {std::nullopt, "Unreadable VTP texture header"};
    vtp.cells.cellDataPos = index->cellDataPos();
    vtp.textureListPos = header->textureListPos();
    return {std::move(vtp), {}};
}

std::optional<TextureList> readTextureList(const BglFile& file, std::uint32_t listPos) {
    const auto header = readRecordAt<TextureListHeader>(file, listPos);
    if (!header || !header->readable())
        return std::nullopt;
    const std::uint32_t entriesPos = header->entriesPos();
    const std::uint32_t namesPos = header->namesPos();
    // Only whole entries inside the file are kept: textureCount 10 with 50 bytes after entriesPos
    // copies 50 / 8 = 6 entries.
    const std::uint64_t count =
        std::min<std::uint64_t>(header->textureCount, file.available(entriesPos) / kTextureEntrySize);
    const std::uint64_t names = std::min<std::uint64_t>(header->namesSize, file.available(namesPos));
    TextureList list;
    // Sizes are worked in 64 bits, so count x 8 plus the names cannot wrap.
    list.bytes.resize(count * kTextureEntrySize + names);
    file.readAt(entriesPos, list.bytes.data(), count * kTextureEntrySize);
    file.readAt(namesPos, list.bytes.data() + count * kTextureEntrySize, names);
    list.count = static_cast<std::int32_t>(count);
    return list;
}

} // namespace tarnbrook
