#pragma once

#include "viewer/reader/bgl_file.h"
#include "viewer/reader/byte_reader.h"
#include "viewer/reader/terrain_section.h"

#include <cstdint>
#include <vector>

namespace tarnbrook {

// One 12-byte entry of an LWM or VTP index as the file gives it.
struct IndexEntry {
    static constexpr std::size_t kSize = 12;
    explicit IndexEntry(ByteReader& in) {
        in.u32(cellId);
        in.u32(offset);
        in.u32(size);
    }

    std::uint32_t cellId = 0;
    std::uint32_t offset = 0; // bytes from the cell data start to the cell's block
    std::uint32_t size = 0;   // bytes in the block
};

// What the headers of an LWM or VTP section give for loading its cell blocks.
struct CellIndex {
    std::vector<IndexEntry> entries;
    std::uint32_t cellDataPos = 0; // file position the entries' offsets count from
};

// Reads up to count entries at pos: only those the file really holds, so a damaged count such as
// 0xFFFFFFFF costs no more than the file's size.
std::vector<IndexEntry> readIndexEntries(const BglFile& file, std::uint32_t pos, std::uint32_t count);

// Replaces the section's cells and data with the blocks of the index, one read per block, each
// at its declared position in data. A block that runs past the end of the file keeps the bytes
// that could be read (the entry's size says how many), prints "Error reading coast data : %s\n"
// and still takes its declared room, so the next block starts where the index put it. Positions
// are 32-bit file offsets that wrap as the file's 32-bit fields do.
//
// The data of one section never exceeds four times the file's size (nor the 32-bit dataSize):
// honest files use each byte once, while a damaged index could otherwise declare gigabytes of
// room or point every entry at the whole file. Entries past that limit keep no bytes.
void loadCellBlocks(const BglFile& file, const CellIndex& index, TerrainSection& section);

} // namespace tarnbrook
