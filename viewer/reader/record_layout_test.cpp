// Every header and record of a BGL file read from bytes whose values are their own offsets, so
// each field shows where in the record it was read from: a field read in the wrong order or a
// width misjudged gives another offset. Every record also reads exactly its own size.

#include "viewer/reader/bgl_header.h"
#include "viewer/reader/cell_block_loader.h"
#include "viewer/reader/lwm_section_header.h"
#include "viewer/reader/navaid_records.h"
#include "viewer/reader/terrain_header.h"
#include "viewer/reader/tmf_section_header.h"
#include "viewer/reader/vtp_section_header.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace tarnbrook {
namespace {

// Where the records with offsets of their own are read from, so positions differ from offsets.
constexpr std::uint32_t kAt = 0x1000;

// The value a little-endian 16-bit read returns at offset when every byte holds its own offset:
// 0x02 gives 0x0302.
std::uint32_t u16From(std::uint32_t offset) {
    return offset | (offset + 1) << 8;
}
// Two such halves, low half first: 0x04 gives 0x07060504.
std::uint32_t u32From(std::uint32_t offset) {
    return u16From(offset) | u16From(offset + 2) << 16;
}
// The same bits read as a signed value. With the offsets used here, all bytes stay below 0x80, so
// the result stays positive.
std::int32_t i32From(std::uint32_t offset) {
    return static_cast<std::int32_t>(u32From(offset));
}

// Builds Record from 256 bytes, each equal to its own index, and passes any extra arguments, such
// as kAt, to the constructor after the reader.
template <typename Record, typename... At>
Record readMarked(At... at) {
    std::array<std::uint8_t, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    ByteReader in(bytes);
    Record record(in, at...);
    // The reader starts at position 0, so its position afterwards is the count of bytes the
    // constructor consumed, skipped bytes included.
    EXPECT_EQ(in.position(), Record::kSize) << typeid(Record).name();
    return record;
}

// A field as read beside its expected value, both widened to double, which holds every 32-bit
// value exactly.
struct Field {
    // Any arithmetic type converts, so fields of different widths and signedness fit in one list.
    template <typename Read, typename Expected>
    Field(const char* name, Read r, Expected e)
        : what(name), read(static_cast<double>(r)), expected(static_cast<double>(e)) {}
    const char* what;
    double read;
    double expected;
};

// Compares exactly. The expected values use the same formulas as the readers, so any difference
// means a field was read from another offset or at another width.
void expectFields(const std::vector<Field>& fields) {
    for (const Field& f : fields)
        EXPECT_EQ(f.read, f.expected) << f.what;
}

// The same bytes are read as both header forms, since the form is chosen later from their content.
// Degree fields are expected as the raw signed value times a scale, with north and south sharing
// one scale and east and west the other.
TEST(RecordLayout, BglHeaderOfBothForms) {
    const BglHeader h = readMarked<BglHeader>();
    expectFields({
        {"terrain form", h.terrain.form, u16From(0x00)},
        {"north", h.terrain.northDegrees, i32From(0x02) * 8.998429774004436e-06},
        {"south", h.terrain.southDegrees, i32From(0x06) * 8.998429774004436e-06},
        {"east", h.terrain.eastDegrees, i32From(0x0A) * 8.381902968576665e-08},
        {"west", h.terrain.westDegrees, i32From(0x0E) * 8.381902968576665e-08},
        {"terrain header", h.terrain.terrainHeaderPos, u32From(0x36)},
        {"magic", h.terrain.magic, u32From(0x76)},
        {"section form", h.section.form, u16From(0x00)},
        {"mark", h.section.mark, u16From(0x02)},
        {"section table", h.section.sectionTablePos, u32From(0x04)},
        {"section count", h.section.sectionCount, u32From(0x14)},
    });
}

// Positions in these headers are stored relative to the header's start, so the readers add kAt,
// while sizes, versions and counts stay raw. IndexEntry takes no position and keeps its offset
// raw.
TEST(RecordLayout, TerrainLwmAndVtpHeaders) {
    const auto terrain = readMarked<TerrainHeader>(kAt);
    const auto lwm = readMarked<LwmSectionHeader>(kAt);
    const auto lwmIndex = readMarked<LwmIndexHeader>(kAt);
    const auto vtp = readMarked<VtpSectionHeader>(kAt);
    const auto vtpIndex = readMarked<VtpIndexHeader>(kAt);
    const auto textures = readMarked<TextureListHeader>(kAt);
    const auto entry = readMarked<IndexEntry>();
    expectFields({
        {"terrain size", terrain.size, u32From(0x00)},
        {"terrain version", terrain.version, u32From(0x04)},
        {"TMF elevation", terrain.elevationPos(), kAt + u32From(0x10)},
        {"TMF landclass", terrain.landclassPos(), kAt + u32From(0x14)},
        {"LWM", terrain.lwmPos(), kAt + u32From(0x38)},
        {"VTP", terrain.vtpPos(), kAt + u32From(0x3C)},
        {"LWM size", lwm.size, u32From(0x00)},
        {"LWM version", lwm.version, u32From(0x04)},
        {"LWM index header", lwm.indexHeaderPos(), kAt + u32From(0x08)},
        {"LWM cell data", lwm.cellDataPos(), kAt + u32From(0x0C)},
        {"LWM index size", lwmIndex.size, u32From(0x00)},
        {"LWM entries", lwmIndex.entryCount, u32From(0x04)},
        {"LWM first entry", lwmIndex.firstEntryPos(), kAt + u32From(0x08)},
        {"VTP size", vtp.size, u32From(0x00)},
        {"VTP version", vtp.version, u32From(0x04)},
        {"VTP index header", vtp.indexHeaderPos(), kAt + u32From(0x08)},
        {"VTP texture list", vtp.textureListPos(), kAt + u32From(0x0C)},
        {"VTP index size", vtpIndex.size, u32From(0x00)},
        {"VTP entries", vtpIndex.entryCount, u32From(0x04)},
        {"VTP first entry", vtpIndex.firstEntryPos(), kAt + u32From(0x08)},
        {"VTP cell data", vtpIndex.cellDataPos(), kAt + u32From(0x0C)},
        {"texture list size", textures.size, u32From(0x00)},
        {"textures", textures.textureCount, u32From(0x04)},
        {"texture entries", textures.entriesPos(), kAt + u32From(0x08)},
        {"texture names", textures.namesPos(), kAt + u32From(0x0C)},
        {"texture names size", textures.namesSize, u32From(0x10)},
        {"cell id", entry.cellId, u32From(0x00)},
        {"block offset", entry.offset, u32From(0x04)},
        {"block size", entry.size, u32From(0x08)},
    });
}

// TMF index positions add a further 16 beyond kAt plus the stored offset. The two headers differ
// only in where their index size and offsets lie.
TEST(RecordLayout, TmfHeaders) {
    const auto elevation = readMarked<TmfElevationHeader>(kAt);
    const auto landclass = readMarked<TmfClassHeader>(kAt);
    expectFields({
        {"elevation size", elevation.size, u32From(0x00)},
        {"elevation index size", elevation.indexBlockSize, u32From(0x20)},
        {"elevation index", elevation.indexPos(), kAt + u32From(0x24) + 16},
        {"elevation data", elevation.dataPos(), kAt + u32From(0x28)},
        {"landclass size", landclass.size, u32From(0x00)},
        {"landclass index size", landclass.indexBlockSize, u32From(0x18)},
        {"landclass index", landclass.indexPos(), kAt + u32From(0x1C) + 16},
        {"landclass data", landclass.dataPos(), kAt + u32From(0x20)},
    });
}

// The navaid records take no position, and their file positions are kept as stored.
TEST(RecordLayout, NavaidRecords) {
    const auto entry = readMarked<SectionTableEntry>();
    const auto subsection = readMarked<SubsectionHeader>();
    const auto item = readMarked<ItemHead>();
    const auto ndb = readMarked<NdbRecord>();
    const auto vor = readMarked<VorRecord>();
    // These repeat the readers' conversions, so a coordinate read from another offset gives
    // another value.
    const auto longitude = [](std::uint32_t offset) {
        return u32From(offset) * 4.470348358154297e-07 - 180.0;
    };
    const auto latitude = [](std::uint32_t offset) {
        return 90.0 - u32From(offset) * 3.3527612686157227e-07;
    };
    // The table entry skips bytes 0x04 to 0x07, so its subsection count sits at 0x08. The NDB
    // skips its 6-byte head and two more bytes, putting its frequency at 0x08. The VOR's type is
    // the single byte after its head, which reads as 6. Both idents sit at 0x20, after the float
    // at 0x1C.
    expectFields({
        {"section type", entry.type, u32From(0x00)},
        {"subsections", entry.subsectionCount, u32From(0x08)},
        {"first subsection", entry.firstSubsectionPos, u32From(0x0C)},
        {"records", subsection.recordCount, u32From(0x04)},
        {"first record", subsection.firstRecordPos, u32From(0x08)},
        {"item id", item.id, u16From(0x00)},
        {"item size", item.size, u32From(0x02)},
        {"NDB frequency", ndb.frequencyHz, u32From(0x08)},
        {"NDB longitude", ndb.longitudeDegrees, longitude(0x0C)},
        {"NDB latitude", ndb.latitudeDegrees, latitude(0x10)},
        {"NDB ident", ndb.packedIdent, u32From(0x20)},
        {"VOR type", vor.type, 0x06},
        {"VOR longitude", vor.longitudeDegrees, longitude(0x08)},
        {"VOR latitude", vor.latitudeDegrees, latitude(0x0C)},
        {"VOR frequency", vor.frequencyHz, u32From(0x14)},
        {"VOR ident", vor.packedIdent, u32From(0x20)},
    });
}

} // namespace
} // namespace tarnbrook
