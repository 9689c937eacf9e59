/*
 * Tests the section encoding. A section built by makeSection is encoded, decoded and its index
 * scanned, and the byte counts and header fields are checked against fixed layouts. scanIndex
 * drops single bad entries but keeps the rest, and gives nothing when the index header itself is
 * unusable. decodeSection refuses any such damage with a message prefixed by the file name. The
 * last part round-trips a whole TmfFile that holds only a class section, and checks that short or
 * emptied files throw ToolError.
 */
#include "standins/tmf/test_sections.h"
#include "standins/tmf/tmf_file.h"
#include "standins/tmf/tool_error.h"

#include <gtest/gtest.h>

#include <string>

namespace tmf::test {
namespace {

// Two LOD 10 elevation cells on a diagonal, (2500, 300) and (2502, 301), so the layout spans 3
// columns by 2 rows with one listed cell per row; the value mixes the column with i and j so cells
// and samples differ (column 2500 gives -100 + 3i - j).
Section twoCells() {
    return makeSection(
        SampleType::Elevation, 10, {{2500, 300}, {2502, 301}},
        [](std::uint32_t c, std::uint32_t, int i, int j) { return static_cast<int>(c) - 2600 + i * 3 - j; });
}

TEST(TmfFormat, SectionRoundTripsAndItsIndexScansToTheSameCells) {
    const Section original = twoCells();
    const std::vector<std::uint8_t> bytes = encodeSection(original);
    // A 44-byte header, 16 + 24 bytes ahead of the entries, 16 bytes per entry, then 257 x 257
    // two-byte samples per cell: 2 x 132098 bytes of data.
    ASSERT_EQ(bytes.size(), 44u + 16 + 24 + 2 * 16 + 2 * 132098);

    // The name passed here prefixes any error message, as the damage test below shows.
    const Section back = decodeSection(bytes, SampleType::Elevation, "t");
    EXPECT_EQ(back.layout, original.layout);
    EXPECT_EQ(back.cells, original.cells);
    EXPECT_EQ(back.data, original.data);
    // The layout reaches from column 2500 to 2502 and from row 300 to 301, so it is 3 across and 2
    // down although only two cells are listed.
    EXPECT_EQ(back.layout.cellsAcross, 3u);
    EXPECT_EQ(back.layout.cellsDown, 2u);

    // scanIndex sees only the index bytes, yet must list the same cells that decoding the whole
    // section gave.
    const auto scanned = scanIndex(indexOf(bytes));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->cells, original.cells);
    EXPECT_EQ(scanned->dataSize, 2u * 132098);
    EXPECT_EQ(dataOf(bytes), original.data);

    // The header fields the viewer reads: index block size with its head, index and data offsets.
    const auto u32 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16; };
    // The block size counts its 16-byte head as well: 16 + 24 + 2 x 16 = 72.
    EXPECT_EQ(u32(0x20), 16 + 24 + 32);
    EXPECT_EQ(u32(0x24), 44);
    // The index follows the 44-byte header directly, and the data follows the 72-byte index block,
    // at 44 + 72 = 116.
    EXPECT_EQ(u32(0x28), 44 + 72);

    // At LOD 5 a class section has a 36-byte header and one byte per sample: 257 x 257 = 66049
    // bytes for its one cell.
    const Section classes =
        makeSection(SampleType::Class, 5, {{47, 13}}, [](auto, auto, int i, int) { return i; });
    const std::vector<std::uint8_t> classBytes = encodeSection(classes);
    EXPECT_EQ(classBytes.size(), 36u + 16 + 24 + 16 + 66049);
    EXPECT_EQ(decodeSection(classBytes, SampleType::Class, "t").data, classes.data);
}

// Each case damages only the second entry, so the first always survives and the data size stays at
// that cell's 132098 bytes.
TEST(TmfFormat, ScanKeepsOnlyUsableEntriesAndNeverReadsPastTheIndex) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, std::uint32_t>>
            fields; // of the second entry: 0 column, 4 row, 8 offset, 12 size
    };
    // The layout covers columns 2500-2502 and rows 300-301, so 2503 and 299 fall outside it;
    // 132097 is one byte short of a cell; 0x7FFF0000 + 132098 passes 2^31 - 1.
    const std::vector<Case> cases = {
        {"column outside the layout", {{0, 2503}}},
        {"row outside the layout", {{4, 299}}},
        {"the first cell's position again", {{0, 2500}, {4, 300}}},
        {"not one cell's size", {{12, 132097}}},
        {"ending past 2^31 - 1", {{8, 0x7FFF0000}}},
    };
    const std::vector<std::uint8_t> index = indexOf(encodeSection(twoCells()));
    for (const Case& c : cases) {
        std::vector<std::uint8_t> damaged = index;
        for (const auto& [field, value] : c.fields)
            put32(damaged, 24 + 16 + field, value);
        const auto scanned = scanIndex(damaged);
        ASSERT_TRUE(scanned.has_value()) << c.what;
        EXPECT_EQ(scanned->cells.size(), 1u) << c.what;
        EXPECT_EQ(scanned->dataSize, 132098u) << c.what;
    }

    // More entries announced than the bytes hold: those that are there are read.
    std::vector<std::uint8_t> cut(index.begin(), index.end() - 1);
    // Offset 20 holds the entry count; with the last byte cut off, only the first whole entry can
    // be read.
    put32(cut, 20, 1000000);
    EXPECT_EQ(scanIndex(cut)->cells.size(), 1u);

    // The first word packs the sample type in its low byte, the LOD in the next byte and the
    // samples per side in the top 16 bits; offsets 4, 12 and 16 hold the first column, the cells
    // across and the cells down.
    const std::vector<std::pair<std::size_t, std::uint32_t>> unusable = {
        {0, 257u << 16 | 10 << 8 | 2}, // sample type 2
        {0, 257u << 16 | 14 << 8},     // LOD 14
        {0, 256u << 16 | 10 << 8},     // 256 samples a side
        {12, 0},                       // no cells across
        {4, 3 * 1024 - 2},             // three cells across from the grid's last column but one
        {16, 1025},                    // more rows than LOD 10 has
    };
    for (const auto& [at, value] : unusable) {
        std::vector<std::uint8_t> damaged = index;
        put32(damaged, at, value);
        EXPECT_FALSE(scanIndex(damaged).has_value()) << at << " " << value;
    }
    // Fewer than the 24 header bytes give no index at all; exactly 24 give a valid index with no
    // entries.
    EXPECT_FALSE(scanIndex(std::span(index).first(23)).has_value());
    EXPECT_TRUE(scanIndex(std::span(index).first(24))->cells.empty());
}

// Unlike scanIndex, decodeSection refuses even a single unusable entry; each message is the given
// name, a colon and the reason.
TEST(TmfFormat, DamagedSectionsAndFilesAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> good = encodeSection(twoCells());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::string reason;
    };
    // These are file offsets: 0 the header size, 0x24 the index offset, 0x10 a header field the
    // index must agree with, and 44 + 16 + 24 + 16 + 12 the size field of the second entry.
    const std::vector<Case> cases = {
        {"header size", [](auto& b) { put32(b, 0, 36); }, "the header size is not 44"},
        {"truncated data", [](auto& b) { b.pop_back(); }, "the data cells run past the end of the file"},
        {"index past the end", [](auto& b) { put32(b, 0x24, 0x7FFFFFFF); },
         "the index block runs past the end of the file"},
        {"header and index disagree", [](auto& b) { put32(b, 0x10, 4); },
         "the index does not describe the same cells as the header"},
        {"a broken entry", [](auto& b) { put32(b, 44 + 16 + 24 + 16 + 12, 5); },
         "the index holds 1 usable cells of 2 listed"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        try {
            decodeSection(bytes, SampleType::Elevation, "f.tmf");
            // Reached only when decodeSection threw nothing.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ToolError& e) {
            EXPECT_EQ(std::string(e.what()), "f.tmf: " + c.reason) << c.what;
        }
    }

    TmfFile file;
    // A file holding only a class section; its missing elevation must come back absent.
    file.landclass = makeSection(SampleType::Class, 5, {{1, 1}}, [](auto, auto, int, int) { return 7; });
    const std::vector<std::uint8_t> bytes = encodeTmfFile(file);
    const TmfFile back = decodeTmfFile(bytes, "x.tmf");
    EXPECT_FALSE(back.elevation.has_value());
    EXPECT_EQ(back.landclass->data, file.landclass->data);
    // A file under 16 bytes is refused, and so are one cut 10 bytes short and its first 16 bytes
    // alone with the word at 12 set to 0.
    EXPECT_THROW(decodeTmfFile(std::span(bytes).first(15), "x.tmf"), ToolError);
    EXPECT_THROW(decodeTmfFile(std::span(bytes).first(bytes.size() - 10), "x.tmf"), ToolError);
    std::vector<std::uint8_t> empty(bytes.begin(), bytes.begin() + 16);
    put32(empty, 12, 0);
    EXPECT_THROW(decodeTmfFile(empty, "x.tmf"), ToolError);
}

} // namespace
} // namespace tmf::test
