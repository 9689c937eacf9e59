/*
 * Checks the navaid reader against small section-form files built in memory and written to a
 * scratch folder. It covers ident unpacking, NDB and VOR fields, which VOR a name attaches to, and
 * how damaged names, counts and shared tables stay bounded. Most files go through read, which
 * passes table offset 0xA8 and the header's section count to readNavaids; one test builds its own
 * table after the data. The last test opens a beacon file through the document and checks that its
 * sections form one set and one file-list row.
 */
#include "viewer/reader/navaid_reader.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/bgl_header.h"
#include "viewer/reader/bgl_record.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using namespace fixture;

// (12 x 38^4 + 13 x 38^3 + 14 x 38^2) x 32: "ABC  ".
constexpr std::uint32_t kIdentAbc = (12u * 38 * 38 * 38 * 38 + 13u * 38 * 38 * 38 + 14u * 38 * 38) * 32;

// Concatenates byte runs in order, so several records land back to back in one subsection.
std::vector<std::uint8_t> join(const std::vector<std::vector<std::uint8_t>>& parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Opens the bytes as nav.bgl and reads the table at 0xA8. The header read is dereferenced without
// a check, so the bytes must hold a full header.
std::vector<NavaidRecord> read(const ScratchFolder& folder, const std::vector<std::uint8_t>& bytes) {
    BglFile file;
    EXPECT_TRUE(file.open(folder.write("nav.bgl", bytes)));
    return readNavaids(file, 0xA8, readRecordAt<BglHeader>(file, 0)->section.sectionCount);
}

TEST(NavaidIdent, UnpacksBase38Characters) {
    EXPECT_EQ(unpackIdent(kIdentAbc), "ABC  ");
    EXPECT_EQ(unpackIdent(0), "     ");
    // Digits 1, 2, 11, 37 and 12, first character highest, give "?", "0", "9", "Z" and "A"; the
    // shift by 5 moves them above the bits unpackIdent drops.
    EXPECT_EQ(unpackIdent((1u * 38 * 38 * 38 * 38 + 2u * 38 * 38 * 38 + 11u * 38 * 38 + 37u * 38 + 12) << 5), "?09ZA");
}

TEST(NavaidReader, NdbAndVorRecords) {
    ScratchFolder folder;
    const auto records = read(folder, sectionBgl({
        {kNdbSectionType, {{2, join({ndbRecord(375000, 51.5, -0.5, kIdentAbc, "LONDON"), ndbRecord(1, 0, 0, 0, "")})}}},
        {kVorSectionType, {{3, join({vorRecord(1, 113600000, -33.5, 151.25, kIdentAbc), nameRecord("SYDNEY VOR"),
                                     vorRecord(4, 1, 0, 0, 0)})}}},
    }));
    // Two NDBs and one VOR: the VOR subsection's third item is a type-4 VOR, which is read but
    // dropped, and the name between them attaches to the first VOR.
    ASSERT_EQ(records.size(), 3u);
    const NavaidRecord& ndb = records[0];
    EXPECT_EQ(ndb.kind, kNdb);
    // NDB frequencies come in hertz and are expected in kilohertz: 375000 gives 375.0.
    EXPECT_DOUBLE_EQ(ndb.frequency, 375.0);
    EXPECT_NEAR(ndb.latitude, 51.5, 1e-6);
    EXPECT_NEAR(ndb.longitude, -0.5, 1e-6);
    EXPECT_EQ(ndb.ident, "ABC  ");
    EXPECT_EQ(ndb.name, "LONDON");
    // An NDB whose name subrecord is empty still counts and keeps an empty name.
    EXPECT_EQ(records[1].name, "");
    const NavaidRecord& vor = records[2];
    EXPECT_EQ(vor.kind, kVor);
    // VOR frequencies are expected in megahertz: 113600000 gives 113.6.
    EXPECT_NEAR(vor.frequency, 113.6, 1e-9);
    EXPECT_NEAR(vor.latitude, -33.5, 1e-6);
    EXPECT_NEAR(vor.longitude, 151.25, 1e-6);
    EXPECT_EQ(vor.name, "SYDNEY VOR"); // the type-4 VOR after it is not stored
}

TEST(NavaidReader, VorNamesBelongToTheLastStoredVorOfTheSubsection) {
    ScratchFolder folder;
    const auto records = read(folder, sectionBgl({
        {kVorSectionType,
         {
             // A name before any stored VOR is skipped; an unknown item is stepped over by its size.
             {4, join({nameRecord("ORPHAN"), vorRecord(2, 1, 0, 0, 0), Bytes().u16(0x55).u32(10).u32(0).v,
                       nameRecord("FIRST")})},
             // A new subsection does not hand its first name to the previous one's VOR.
             {2, join({nameRecord("STRAY"), vorRecord(4, 1, 0, 0, 0)})},
         }},
    }));
    // In the first subsection, the orphan name is skipped, the type-2 VOR is stored, and the
    // 10-byte item with id 0x55 (a 6-byte head plus four bytes) is stepped over. FIRST then names
    // that VOR. The second subsection adds only a dropped type-4 VOR, so STRAY attaches to
    // nothing.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "FIRST");
}

TEST(NavaidReader, DamagedNamesAndCountsStayBounded) {
    const std::string longName(60, 'N');
    // The name subrecord's head starts right after the 40-byte record, so byte 40 + 2 is the low
    // byte of its 32-bit size and byte 40 + 5 is the high byte.
    auto tinyName = ndbRecord(200000, 0, 0, 0, "");
    tinyName[40 + 2] = 3; // a name subrecord that claims 3 bytes, less than its own head
    auto hugeName = ndbRecord(200000, 0, 0, 0, "X");
    hugeName[40 + 5] = 0x7F; // a name that runs far past the end of the file
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t records;
        std::string name;
    };
    // Each case gives the bytes, the expected record count and the first record's name. The tiny
    // name ends its subsection after the first NDB. The 0x7F high byte makes the size over two
    // billion bytes. The zero-size item cannot advance, so reading must stop with no records even
    // though 0xFFFFFFFF items are claimed.
    const std::vector<Case> cases = {
        {"long name is cut to 47", sectionBgl({{kNdbSectionType, {{1, ndbRecord(1, 0, 0, 0, longName)}}}}), 1,
         std::string(47, 'N')},
        {"name shorter than its head", sectionBgl({{kNdbSectionType, {{2, join({tinyName, tinyName})}}}}), 1, ""},
        {"name past the end", sectionBgl({{kNdbSectionType, {{5, hugeName}}}}), 1, ""},
        {"record count far beyond the file", sectionBgl({{kNdbSectionType, {{0xFFFFFFFF, ndbRecord(1, 0, 0, 0, "A")}}}}), 1,
         "A"},
        {"zero-size unknown item", sectionBgl({{kVorSectionType, {{0xFFFFFFFF, Bytes().u16(0x55).u32(0).v}}}}), 0, ""},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps each file apart, and the case's label shows in any
        // failure.
        ScratchFolder folder;
        const auto records = read(folder, c.bytes);
        ASSERT_EQ(records.size(), c.records) << c.what;
        if (c.records) {
            EXPECT_EQ(records[0].name, c.name) << c.what;
        }
    }
}

// Each copied 20-byte entry repeats the one the fixture wrote at 0xA8, pointing at the same
// subsection of three NDBs; the new table is appended after the file's data.
TEST(NavaidReader, ManySectionsSharingOneSubsectionTableCostNoMoreThanTheFile) {
    // 2000 section entries all pointing at the same subsection with the same records: without a
    // limit this reads 2000 copies of every beacon.
    auto bytes = sectionBgl({{kNdbSectionType, {{3, join({ndbRecord(1, 0, 0, 0, "A"), ndbRecord(1, 0, 0, 0, "B"),
                                                          ndbRecord(1, 0, 0, 0, "C")})}}}});
    const std::uint32_t count = 2000;
    Bytes table;
    for (std::uint32_t i = 0; i < count; ++i)
        table.raw(std::vector<std::uint8_t>(bytes.begin() + 0xA8, bytes.begin() + 0xA8 + 20));
    bytes.insert(bytes.end(), table.v.begin(), table.v.end());
    const auto tablePos = static_cast<std::uint32_t>(bytes.size() - table.size());
    ScratchFolder folder;
    BglFile file;
    ASSERT_TRUE(file.open(folder.write("nav.bgl", bytes)));
    const auto records = readNavaids(file, tablePos, count);
    // Each beacon costs at least its 40-byte record and a 6-byte name head, so 46 bytes per record
    // bounds what a budget of the file's size allows; the first copy's three beacons must still
    // come through.
    EXPECT_LE(records.size() * 46, bytes.size());
    EXPECT_GE(records.size(), 3u);
}

TEST(OpenTerrainFile, NavaidSectionsOfAFileFormOneSetAndOneRow) {
    ScratchFolder folder;
    CTarnbrookDoc doc;
    RecordingMessagePort messages;
    doc.setMessagePort(&messages);
    const std::string path = folder.write("nav/NVEURO1.BGL", sectionBgl({
        {0x22, {}},
        {kVorSectionType, {{1, vorRecord(1, 110000000, 10, 10, 0)}}},
        {kNdbSectionType, {{1, ndbRecord(300000, 11, 11, 0, "N")}}},
    }));
    // The 0x22 section has no subsections and yields nothing. The VOR and NDB sections join one
    // set in table order, so the read count is 1.
    ASSERT_EQ(doc.OpenTerrainFile(path, false, false), 1);
    EXPECT_TRUE(messages.errors.empty());
    ASSERT_EQ(doc.m_navaidSectionCount(), 1);
    const TerrainSection& set = doc.m_navaidSections[0];
    EXPECT_EQ(set.cellCount, 2);
    EXPECT_EQ(set.navaids[0].kind, kVor);
    EXPECT_EQ(set.navaids[1].kind, kNdb);
    EXPECT_EQ(set.listRow, 0);
    EXPECT_EQ(set.fileName, path);
    // The file takes a single row, named by the file name without its folder.
    EXPECT_EQ(doc.fileList().size(), 1);
    EXPECT_EQ(doc.fileList().rows()[0].name, "NVEURO1.BGL");
    // Beacons place nothing on the map grid.
    EXPECT_EQ(doc.m_minCellX, 9999);
    // With only beacons loaded there is no map data, so pixel conversion returns 0.
    EXPECT_EQ(doc.PixelToLongitude(10), 0.0);
}

} // namespace
} // namespace tarnbrook
