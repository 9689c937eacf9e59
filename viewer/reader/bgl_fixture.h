/*
 * Builds byte images with Bytes, which appends fields in order and later patches offsets with
 * put32 once the positions they point at are known. terrainBgl writes the 0xA8-byte terrain-form
 * header and then a 100-byte terrain header. Each optional section is appended in the order
 * elevation, landclass, LWM, VTP, and place stores its offset just before that. sectionBgl builds
 * the section form from a table of 20-byte section entries and 16-byte subsection heads. The spec
 * structs carry optional overrides so tests can declare sizes or counts that disagree with the
 * real data.
 */
#pragma once

// Assembles small BGL files in memory for the viewer's tests, the fuzz seeds and the benchmarks.
// Header only: the reader itself never writes BGL files. The scratch folder and the other file
// helpers come with it.

#include "viewer/reader/test_files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnbrook::fixture {

// Little-endian byte assembly.
struct Bytes {
    std::vector<std::uint8_t> v;

    // u8 keeps only the low byte, and the wider writers chain it low byte first, so
    // u32(0x11223344) appends 44 33 22 11.
    Bytes& u8(std::uint32_t x) {
        v.push_back(static_cast<std::uint8_t>(x));
        return *this;
    }
    Bytes& u16(std::uint32_t x) { return u8(x).u8(x >> 8); }
    Bytes& u24(std::uint32_t x) { return u16(x).u8(x >> 16); }
    Bytes& u32(std::uint32_t x) { return u16(x).u16(x >> 16); }
    Bytes& str(const std::string& s, bool nul = true) {
        v.insert(v.end(), s.begin(), s.end());
        if (nul)
            v.push_back(0);
        return *this;
    }
    Bytes& raw(const std::vector<std::uint8_t>& bytes) {
        v.insert(v.end(), bytes.begin(), bytes.end());
        return *this;
    }
    std::size_t size() const { return v.size(); }
    // Overwrites four bytes in place; the caller must already have reserved them, for example with
    // pad.
    void put32(std::size_t at, std::uint32_t x) {
        for (int i = 0; i < 4; ++i)
            v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
    }
    // Only grows the buffer; a target below the current size changes nothing.
    void pad(std::size_t to) {
        if (v.size() < to)
            v.resize(to, 0);
    }
};

// One cell's id and bytes. appendCells lays the blocks back to back and writes declaredSize into
// the index in place of the true length when one is given.
struct CellBlock {
    CellBlock(std::uint32_t id, std::vector<std::uint8_t> block, std::optional<std::uint32_t> declared = std::nullopt)
        : cellId(id), bytes(std::move(block)), declaredSize(declared) {}
    std::uint32_t cellId = 0;
    std::vector<std::uint8_t> bytes;
    std::optional<std::uint32_t> declaredSize; // an index size other than the block's length
};

struct LwmSpec {
    std::uint32_t size = 20;
    std::uint32_t version = 0x0201;
    std::uint32_t indexHeaderSize = 12;
    std::optional<std::uint32_t> indexCount; // a count other than the number of cells
    std::vector<CellBlock> cells;
};

struct VtpSpec {
    std::uint32_t size = 20;
    std::uint32_t version = 0x0100;
    std::uint32_t indexHeaderSize = 16;
    std::uint32_t textureHeaderSize = 20;
    std::optional<std::uint32_t> indexCount;
    bool dataBeforeIndex = false; // gives the index header a negative cell-data offset
    std::vector<CellBlock> cells;
    std::vector<std::vector<std::uint8_t>> textures; // texture records of the name block
};

struct TmfSpec {
    std::uint32_t size = 0; // 0: the right size for its kind
    std::vector<std::uint8_t> index; // the part after the 16-byte head
    std::vector<std::uint8_t> data;
};

struct TerrainSpec {
    std::int32_t north = 0, south = 0, east = 0, west = 0; // raw header values
    bool terrainHeader = true;
    std::uint32_t terrainSize = 100;
    std::uint32_t terrainVersion = 0x0200;
    std::optional<LwmSpec> lwm;
    std::optional<VtpSpec> vtp;
    std::optional<TmfSpec> elevation;
    std::optional<TmfSpec> landclass;
};

// Fills the entries reserved at indexPos for blocks that lie back to back from the cell data start.
inline void appendCells(Bytes& out, std::size_t indexPos, const std::vector<CellBlock>& cells) {
    // Each 12-byte entry holds the id, the offset from the data start, and the size. Offsets
    // always advance by the true length, so a declared size does not move later blocks; blocks of
    // 5 and 7 bytes get offsets 0 and 5.
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t e = indexPos + i * 12;
        out.put32(e, cells[i].cellId);
        out.put32(e + 4, offset);
        out.put32(e + 8, cells[i].declaredSize.value_or(static_cast<std::uint32_t>(cells[i].bytes.size())));
        offset += static_cast<std::uint32_t>(cells[i].bytes.size());
    }
}

inline void appendLwm(Bytes& out, const LwmSpec& lwm) {
    const std::size_t s = out.size();
    const auto n = static_cast<std::uint32_t>(lwm.cells.size());
    // The head is size, version, 20 (where the index header starts relative to s), 20 + 12 + 12
    // per cell (where the cell data starts, after the 12-byte index header and the entries), and a
    // 0 patched at the end.
    out.u32(lwm.size).u32(lwm.version).u32(20).u32(20 + 12 + 12 * n).u32(0);
    out.u32(lwm.indexHeaderSize).u32(lwm.indexCount.value_or(n)).u32(12);
    const std::size_t entries = out.size();
    out.pad(entries + 12 * n);
    for (const auto& c : lwm.cells)
        out.raw(c.bytes);
    appendCells(out, entries, lwm.cells);
    // The word at s+16 receives the section's total length once the cells are in.
    out.put32(s + 16, static_cast<std::uint32_t>(out.size() - s));
}

inline void appendVtp(Bytes& out, const VtpSpec& vtp) {
    const std::size_t s = out.size();
    const auto n = static_cast<std::uint32_t>(vtp.cells.size());
    // The words at s+8 (index) and s+12 (texture list) start as zero and are patched, relative to
    // s, once those positions are known.
    out.u32(vtp.size).u32(vtp.version).u32(0).u32(0).u32(0);
    std::size_t dataPos = 0;
    if (vtp.dataBeforeIndex) {
        dataPos = out.size();
        for (const auto& c : vtp.cells)
            out.raw(c.bytes);
    }
    const std::size_t index = out.size();
    out.put32(s + 8, static_cast<std::uint32_t>(index - s));
    // The 16-byte index header ends with a zero word that is patched at index+12 with the offset
    // of the cell data.
    out.u32(vtp.indexHeaderSize).u32(vtp.indexCount.value_or(n)).u32(16).u32(0);
    const std::size_t entries = out.size();
    out.pad(entries + 12 * n);
    if (!vtp.dataBeforeIndex) {
        dataPos = out.size();
        for (const auto& c : vtp.cells)
            out.raw(c.bytes);
    }
    // For example, 30 bytes of data placed before the index store 0xFFFFFFE2.
    out.put32(index + 12, static_cast<std::uint32_t>(dataPos - index)); // wraps when negative
    appendCells(out, entries, vtp.cells);

    const std::size_t list = out.size();
    out.put32(s + 12, static_cast<std::uint32_t>(list - s));
    const auto count = static_cast<std::uint32_t>(vtp.textures.size());
    std::uint32_t names = 0;
    for (const auto& t : vtp.textures)
        names += static_cast<std::uint32_t>(t.size());
    // The list header holds size, count, 20, the name bytes' position (20 + 8 per texture) and
    // their total length. An (offset, length) pair follows per record, then the records; records
    // of 3 and 5 bytes give the pairs (0,3) and (3,5) and a total of 8.
    out.u32(vtp.textureHeaderSize).u32(count).u32(20).u32(20 + 8 * count).u32(names);
    std::uint32_t offset = 0;
    for (const auto& t : vtp.textures) {
        out.u32(offset).u32(static_cast<std::uint32_t>(t.size()));
        offset += static_cast<std::uint32_t>(t.size());
    }
    for (const auto& t : vtp.textures)
        out.raw(t);
    out.put32(s + 16, static_cast<std::uint32_t>(out.size() - s));
}

// The header is 36 bytes for landclass and 44 for elevation, and the first word is its size unless
// overridden. The three patched words at 0x18 or 0x20 end exactly at the header's end. They hold
// the index length (16-byte head plus tmf.index), the index position and the data position, the
// last two relative to s.
inline void appendTmf(Bytes& out, const TmfSpec& tmf, bool landclass) {
    const std::size_t s = out.size();
    const std::uint32_t headerSize = landclass ? 36 : 44;
    out.u32(tmf.size ? tmf.size : headerSize);
    out.pad(s + headerSize);
    const std::size_t fields = s + (landclass ? 0x18 : 0x20);
    const std::size_t index = out.size();
    out.pad(index + 16);
    out.raw(tmf.index);
    const std::size_t data = out.size();
    out.raw(tmf.data);
    out.put32(fields, static_cast<std::uint32_t>(16 + tmf.index.size()));
    out.put32(fields + 4, static_cast<std::uint32_t>(index - s));
    out.put32(fields + 8, static_cast<std::uint32_t>(data - s));
}

inline std::vector<std::uint8_t> terrainBgl(const TerrainSpec& spec) {
    Bytes out;
    // Form word 1 and then the four raw bounds fill 0x00 to 0x11, the fields TerrainFormHeader
    // reads first.
    out.u16(1).u32(static_cast<std::uint32_t>(spec.north)).u32(static_cast<std::uint32_t>(spec.south));
    out.u32(static_cast<std::uint32_t>(spec.east)).u32(static_cast<std::uint32_t>(spec.west));
    out.pad(0xA8);
    // Together with form word 1, this magic word makes TerrainFormHeader::matches true.
    out.put32(0x76, 0x87654321u);
    // Without a terrain header, the position word at 0x36 stays 0.
    if (!spec.terrainHeader)
        return out.v;
    const std::size_t t = out.size();
    out.put32(0x36, static_cast<std::uint32_t>(t));
    out.u32(spec.terrainSize).u32(spec.terrainVersion);
    out.pad(t + 100);
    // Stores a section's offset from the terrain header start in the given field; it must run
    // before the section is appended.
    const auto place = [&](std::size_t field) { out.put32(t + field, static_cast<std::uint32_t>(out.size() - t)); };
    if (spec.elevation) {
        place(0x10);
        appendTmf(out, *spec.elevation, false);
    }
    if (spec.landclass) {
        place(0x14);
        appendTmf(out, *spec.landclass, true);
    }
    if (spec.lwm) {
        place(0x38);
        appendLwm(out, *spec.lwm);
    }
    if (spec.vtp) {
        place(0x3C);
        appendVtp(out, *spec.vtp);
    }
    return out.v;
}

inline std::vector<std::uint8_t> lwmFile(const LwmSpec& lwm) {
    TerrainSpec spec;
    spec.lwm = lwm;
    return terrainBgl(spec);
}

inline std::vector<std::uint8_t> lwmFile(std::uint32_t version, std::vector<CellBlock> cells) {
    LwmSpec lwm;
    lwm.version = version;
    lwm.cells = std::move(cells);
    return lwmFile(lwm);
}

inline std::vector<std::uint8_t> vtpFile(std::vector<CellBlock> cells,
                                         std::vector<std::vector<std::uint8_t>> textures = {}) {
    TerrainSpec spec;
    spec.vtp = VtpSpec{};
    spec.vtp->cells = std::move(cells);
    spec.vtp->textures = std::move(textures);
    return terrainBgl(spec);
}

// Cell ids of LOD8 cell (column, row): an LWM cell of a class, without a run, and a VTP cell with
// the 12-bit value the export writes back.
inline std::uint32_t lwmCellId(int column, int row, int cellClass = 0) {
    // Row from bit 22, column from bit 12, class from bit 10; for example, column 3, row 2, class
    // 1 gives 0x00803400.
    return static_cast<std::uint32_t>(row) << 22 | static_cast<std::uint32_t>(column) << 12 |
           static_cast<std::uint32_t>(cellClass) << 10;
}

inline std::uint32_t vtpCellId(int column, int row, std::uint32_t low = 0) {
    // Same row and column layout, with low ORed into the bottom bits unshifted.
    return static_cast<std::uint32_t>(row) << 22 | static_cast<std::uint32_t>(column) << 12 | low;
}

// An LWM section of one cell filled whole with its class, the height record following.
inline LwmSpec oneCellLwm(int column, int row, int cellClass = 0) {
    LwmSpec lwm;
    lwm.cells.push_back({lwmCellId(column, row, cellClass), Bytes().u16(0x0000).u16(0).u8(0).v});
    return lwm;
}

inline std::vector<std::uint8_t> lwmCellFile(int column, int row, int cellClass = 0) {
    return lwmFile(oneCellLwm(column, row, cellClass));
}

// Section-form files with navaid sections.
struct Subsection {
    std::uint32_t count = 0; // records (NDB) or items (VOR)
    std::vector<std::uint8_t> bytes;
};

struct NavSection {
    std::uint32_t type = 0x13;
    std::vector<Subsection> subsections;
};

inline std::vector<std::uint8_t> sectionBgl(const std::vector<NavSection>& sections) {
    Bytes out;
    // Form 0x0201 and mark 0x1992 satisfy SectionFormHeader::matches. The third word places the
    // section table at 0xA8, right after the header, and the section count goes at 0x14.
    out.u16(0x0201).u16(0x1992).u32(0xA8);
    out.pad(0xA8);
    out.put32(0x14, static_cast<std::uint32_t>(sections.size()));
    const std::size_t table = out.size();
    out.pad(table + 20 * sections.size());
    // Each table entry gets its type at +0, the subsection count at +8 and the heads' position at
    // +12. Each head gets its count at +4 and the absolute position of its bytes at +8, taken just
    // before they are appended.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& section = sections[i];
        const std::size_t heads = out.size();
        out.pad(heads + 16 * section.subsections.size());
        out.put32(table + i * 20, section.type);
        out.put32(table + i * 20 + 8, static_cast<std::uint32_t>(section.subsections.size()));
        out.put32(table + i * 20 + 12, static_cast<std::uint32_t>(heads));
        for (std::size_t j = 0; j < section.subsections.size(); ++j) {
            out.put32(heads + j * 16 + 4, section.subsections[j].count);
            out.put32(heads + j * 16 + 8, static_cast<std::uint32_t>(out.size()));
            out.raw(section.subsections[j].bytes);
        }
    }
    return out.v;
}

// Raw position fields of a navaid: the inverse of the reader's scaling.
inline std::uint32_t navLongitude(double lon) { return static_cast<std::uint32_t>((lon + 180.0) / 4.470348358154297e-07); }
inline std::uint32_t navLatitude(double lat) { return static_cast<std::uint32_t>((90.0 - lat) / 3.3527612686157227e-07); }

inline std::vector<std::uint8_t> nameRecord(const std::string& name) {
    Bytes b;
    // The length field covers the 2-byte type, the 4-byte length and the name, which is stored
    // without a terminating zero.
    b.u16(0x19).u32(static_cast<std::uint32_t>(6 + name.size())).str(name, false);
    return b.v;
}

inline std::vector<std::uint8_t> ndbRecord(std::uint32_t frequency, double lat, double lon, std::uint32_t ident,
                                           const std::string& name) {
    Bytes b;
    // The fixed fields take 20 bytes and are padded to 0x20; ident and a zero word complete the 40
    // bytes the length field states, and the name record follows outside that length.
    b.u16(0x17).u32(40).u16(0).u32(frequency).u32(navLongitude(lon)).u32(navLatitude(lat));
    b.pad(0x20);
    b.u32(ident).u32(0);
    b.raw(nameRecord(name));
    return b.v;
}

inline std::vector<std::uint8_t> vorRecord(std::uint8_t type, std::uint32_t frequency, double lat, double lon,
                                           std::uint32_t ident) {
    Bytes b;
    // Same 40-byte layout, but the type byte comes before the position and the frequency after it,
    // with no name record.
    b.u16(0x13).u32(40).u8(type).u8(0).u32(navLongitude(lon)).u32(navLatitude(lat)).u32(0).u32(frequency);
    b.pad(0x20);
    b.u32(ident).u32(0);
    return b.v;
}

} // namespace tarnbrook::fixture
