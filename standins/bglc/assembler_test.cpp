/*
 * Checks the assembler end to end through its public assemble call: source text goes in, and the
 * tests inspect either the BGL bytes, through the section reader from test_bgl.h, or the
 * diagnostics. Table-driven cases pair a source body with the exact block bytes it must yield, or
 * with the line and message text an error must carry. lineOf turns a case's marker text into the
 * 1-based line that the first diagnostic must name. The include tests give assemble an in-memory
 * FileReader, so paths can be checked and reads counted. Stored inputs from testdata are replayed
 * to check that each run ends with bytes or with errors, never both.
 */
#include "standins/bglc/assembler.h"
#include "standins/bglc/test_bgl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace bglc::test {
namespace {

// Concatenates n copies of text, e.g. repeat(3, "ab") gives "ababab"; an n of zero or less gives
// an empty string.
std::string repeat(int n, const std::string& text)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += text;
    return s;
}

// Joins the full text of every diagnostic, one per line, so a failed assertion prints all
// messages, not only the first.
std::string diagnostics(const AssemblyResult& r)
{
    std::string s;
    for (const Diagnostic& d : r.diagnostics)
        s += d.text() + "\n";
    return s;
}

// Appends the parts in order into one vector, joining a fixed record prefix with generated point
// or polygon bytes.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- LWM records: each body becomes the one cell block of a file of that version ----

struct LwmCase {
    const char* what;
    int version;
    // Macro lines that lwmSource places into the cell; block is the exact byte run that the reader
    // must find as that cell's only block.
    std::string body;
    Bytes block;
};

TEST(AssemblerLwm, RecordsPackIntoTheReadersBitFields)
{
    // Builds the point bytes and the source lines in step, with x running 0..64 and y from 255
    // down to 191, so a dropped, reordered or swapped point shows in the comparison.
    Bytes points65;
    std::string pointLines;
    for (int k = 0; k < 65; ++k) {
        points65.insert(points65.end(), {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k)});
        pointLines += "\t\tLWMPoint\t" + std::to_string(k) + ", " + std::to_string(255 - k) + "\n";
    }
    // Seven identical three-byte records, one for each of the seven identical LWMPoly1/LWMPoint
    // pairs that repeat() produces in the group case.
    Bytes sevenPolygons;
    for (int i = 0; i < 7; ++i)
        sevenPolygons.insert(sevenPolygons.end(), {0x01, 0x0A, 0x14});

    // The same water fill gains height bytes at version 513 but not at 256, and counts too large
    // for their field (7 polygons, 65 points) go through the Ex macros with an extension value.
    const LwmCase cases[] = {
        {"version-513 water fill with height 12", 513,
         "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t12, 0\n",
         {0xE0, 0x20, 0x0C, 0x00, 0x00}},
        {"version-256 water fill has no height", 256, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n", {0xE0, 0x20}},
        {"land fill 4x4 at column 8 row 4, no height for land", 513,
         "\tLWMDataAreaFill4x4\t0, _Land_, 0, 1, 2, 0, 1\n", {0x88, 0x22}},
        {"flatten fill of the whole cell with a negative height", 768,
         "\tLWMDataAreaFill32x32\t0, _Flatten_, 0, 1, 0, 0, 0\n\t\tLWMDataAreaHeight\t-9999, 7\n",
         {0x10, 0x00, 0xF1, 0xD8, 0x07}},
        {"group of 7 polygons takes the extended count 0", 256,
         "\tLWMDataAreaDrawPolygonsEx\t7,0,1,2,3,0\n" + repeat(7, "\tLWMPoly1\t1, 0, _Water_\n\t\tLWMPoint\t10, 20\n"),
         concat({{0xA7, 0x18, 0x00}, sevenPolygons})},
        {"65-point polygon: 63 plus the extension 2", 513,
         "\tLWMDataAreaDrawPolygons\t1,3,1,0,0\n\tLWMPoly2Ex\t63, 1, _Land_, 5, 9, 2\n" + pointLines,
         concat({{0x39, 0x00, 0xFF, 0x05, 0x00, 0x09, 0x02}, points65})},
        {"version-768 polygon with two heights and edge flags", 768,
         "\n\tLWMDataAreaDrawPolygons\t1,_Water_,1,31,31\n\tLWMPoly3\t2, 0, _Water_, -5, 1, 300, 2\t; 47.1, 8.2\n"
         "\t\tLWMPoint3\t1, 2, 0\n\t\tLWMPoint3\t3, 4, 1\n",
         {0xE1, 0xFF, 0x02, 0xFB, 0xFF, 0x01, 0x2C, 0x01, 0x02, 1, 2, 0, 3, 4, 1}},
    };
    for (const LwmCase& c : cases) {
        SCOPED_TRACE(c.what);
        AssemblyResult r = assembleText(lwmSource(c.version, c.body));
        ASSERT_TRUE(r.ok) << diagnostics(r);
        // readSection gets false for these terrain-form LWM files and true in the VTP tests below.
        Section s = readSection(r.bytes, false);
        EXPECT_EQ(s.version, static_cast<std::uint32_t>(c.version));
        // Each source holds a single cell, so exactly one block must come back, and cellIds[0] is
        // its id.
        ASSERT_EQ(s.blocks.size(), 1u);
        EXPECT_EQ(s.cellIds[0], 0x1E190C00u);  // column 400, row 120, class 3
        EXPECT_EQ(s.blocks[0], c.block);
    }
}

TEST(AssemblerHeaders, BglAndTerrainHeadersLeadToTheSection)
{
    AssemblyResult r = assembleText(lwmSource(513, "\tLWMDataAreaFill1x1\t0, _Land_, 1, 0, 0\n"));
    ASSERT_TRUE(r.ok) << diagnostics(r);
    const Bytes& b = r.bytes;
    // The first two bytes, read as a little-endian 16-bit value, must be 1.
    EXPECT_EQ(b[0] | b[1] << 8, 1);
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 0x02)), 5223134);   // 47 degrees
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 0x06)), 5000873);   // 45 degrees
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 0x0A)), 107374185); // 9 degrees
    EXPECT_EQ(static_cast<std::int32_t>(u32(b, 0x0E)), 83513255);  // 7 degrees
    // The dword at 0x36 must hold 0xA8, the offset from which the checks below read the terrain
    // header.
    EXPECT_EQ(u32(b, 0x36), 0xA8u);
    EXPECT_EQ(u32(b, 0x76), 0x87654321u);
    // Checks the terrain header's first dword and the second byte of its next dword.
    EXPECT_EQ(u32(b, 0xA8), 100u);
    EXPECT_EQ((u32(b, 0xA8 + 4) >> 8) & 0xFF, 2u);
    EXPECT_EQ(u32(b, 0xA8 + 0x38), 100u);  // LWM header right after the terrain header
    EXPECT_EQ(u32(b, 0xA8 + 0x3C), 0u);    // no VTP section
    // The dwords at terrain-header offsets 0x10 and 0x14 must both be zero; OR-ing them tests both
    // at once.
    EXPECT_EQ(u32(b, 0xA8 + 0x10) | u32(b, 0xA8 + 0x14), 0u);
    // A clean source must yield no warnings either.
    EXPECT_TRUE(r.diagnostics.empty());
}

// ---- VTP records ----

TEST(AssemblerVtp, RecordsPackIntoTheReadersBitFields)
{
    // Layer, texture-count and texture-id lines shared by the method-2 cases; vtpArea below
    // repeats the same text for the error cases.
    const std::string area = "\tVTPLayer\t7, 0\n\tVTPNumTexturesInLayer\t1, 0\n\tVTPTextureId\t0, 0\n";
    std::string fanPoints;
    Bytes fanBytes;
    // x runs 4080..4111 at y 12240, and each point is expected as two little-endian 16-bit values:
    // k = 0 gives F0 0F, and 12240 gives D0 2F.
    for (int k = 0; k < 32; ++k) {
        fanPoints += "\t\tVTPPointXY2\t" + std::to_string(4080 + k) + ", 12240\n";
        int x = 4080 + k;
        fanBytes.insert(fanBytes.end(), {static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8), 0xD0, 0x2F});
    }
    struct Case {
        const char* what;
        std::string body;
        Bytes block;
    } cases[] = {
        {"method-2 line: wide point with width, two children, the first with a width",
         "\tVTPDataArea\t1, _Method2_, 0, 0\n" + area +
             "\tVTPPolyCount\t1, 0\n\n\tVTPPolyMethod2\t3, _IsLine_, 0 ; Cell 3 x 0, offset 10,-1\n"
             "\tVTPWidePoint\t4855, _UseWidth_, 4079, 2\n\t\tVTPWidePointWidth\t32\n"
             "\t\tVTPChildPoint\t-1, 0, 5, _UseWidth_\n\t\t\tVTPWidePointWidth\t16\n"
             "\t\tVTPChildPoint\t1023, 0, -1024, 0\n",
         {0x21, 0x00, 0x07, 0x01, 0x00, 0x01, 0x23, 0xF7, 0xD2, 0xF7, 0x47, 32, 0xFF, 0xAF, 0x00, 16, 0xFE, 0x07,
          0x80}},
        {"method-1 strip and flagged fan under an extended polygon count",
         "\tVTPDataArea\t1, _Method1_, 5, 6\n\tVTPLayer\t3, 1\n\tVTPNumTexturesInLayer\t1, 0\n"
         "\tVTPTextureId\t2, 1\n\tVTPPolyCount\t2, 1\n\tVTPPolyCountEx\t0\t; Total = 2\n"
         "\n\tVTPPolyMethod1\t1, _IsStrip_, 0\n\t\tVTPPointXYUV\t1, 2, 3, 4\n"
         "\n\tVTPPolyMethod1\t1, _IsFan_, 1\n\t\tVTPPointXYUV\t5, 6, 7, 8\n",
         {0x41, 0x31, 0x83, 0x01, 0x82, 0x82, 0x00, 0x41, 1, 2, 3, 4, 0x81, 5, 6, 7, 8}},
        {"method-2 fan of 32 points: 31 and the 16-bit extension 1",
         "\tVTPDataArea\t1, _Method2_, 0, 0\n" + area +
             "\tVTPPolyCount\t1, 0\n\tVTPPolyMethod2\t31, _IsFan_, 0 \n\t\tVTPPolyMethod2Ex\t1\t; Total = 32 \n" +
             fanPoints,
         concat({{0x21, 0x00, 0x07, 0x01, 0x00, 0x01, 0x1F, 0x01, 0x00}, fanBytes})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same one-entry texture list, so only the data area differs between
        // them.
        AssemblyResult r = assembleText(vtpSource({"\tVTPTextureName\t\"4\"\n"}, c.body));
        ASSERT_TRUE(r.ok) << diagnostics(r);
        Section s = readSection(r.bytes, true);
        EXPECT_EQ(s.version, 0x100u);
        ASSERT_EQ(s.blocks.size(), 1u);
        EXPECT_EQ(s.cellIds[0], 0x1E190000u);
        EXPECT_EQ(s.blocks[0], c.block);
    }
}

TEST(AssemblerVtp, TextureListWithTypeByteAndSecondString)
{
    // Two texture entries: the first carries a VTPTextureType line and a raw BYTE line that adds a
    // second NUL-terminated string, the second is a plain name.
    AssemblyResult r = assembleText(vtpSource(
        {"\tVTPTextureName\t\"1211abc\"\n\tVTPTextureType\t5, 1, 1, 7\n\tBYTE\t\"second\",0\n",
         "\tVTPTextureName\t\"4\"\n"},
        ""));
    ASSERT_TRUE(r.ok) << diagnostics(r);
    Section s = readSection(r.bytes, true);
    EXPECT_EQ(s.textureCount, 2u);
    // The expected list is the fixed 16-byte start, then the first name and its NUL, the two type
    // bytes, the second string and its NUL, and the second name and its NUL.
    Bytes expected = {0, 0, 0, 0, 17, 0, 0, 0, 17, 0, 0, 0, 2, 0, 0, 0};
    for (char c : std::string("1211abc"))
        expected.push_back(static_cast<std::uint8_t>(c));
    expected.insert(expected.end(), {0, 0x35, 7});
    for (char c : std::string("second"))
        expected.push_back(static_cast<std::uint8_t>(c));
    expected.insert(expected.end(), {0, '4', 0});
    EXPECT_EQ(s.textureList, expected);
    // With an empty area body, the single block comes back empty.
    EXPECT_TRUE(s.blocks[0].empty());
}

TEST(AssemblerVtp, IndexLiesAfterTheDataSoItsDataOffsetIsNegative)
{
    AssemblyResult r = assembleText(vtpSource({}, "\tVTPDataArea\t0, _Method2_, 0, 0\n"));
    ASSERT_TRUE(r.ok) << diagnostics(r);
    // The terrain header's dword at 0x3C is the VTP section's offset from 0xA8, and the section's
    // dword at 8 is the index's offset from the section. The index's data offset at 0x0C must then
    // read as a negative signed value.
    std::uint32_t vtp = 0xA8 + u32(r.bytes, 0xA8 + 0x3C);
    std::uint32_t index = vtp + u32(r.bytes, vtp + 8);
    EXPECT_LT(static_cast<std::int32_t>(u32(r.bytes, index + 0x0C)), 0);
    EXPECT_EQ(u32(r.bytes, 0xA8 + 0x38), 0u);  // no LWM section
}

TEST(AssemblerHeaders, LongitudeBeyondTheHeaderFieldIsClampedWithAWarning)
{
    std::string src = vtpSource({}, "");
    // 9 is the length of "47,45,9,7", the four header bounds written by vtpSource; 181 and -181
    // lie outside what the field can hold.
    src.replace(src.find("47,45,9,7"), 9, "47,45,181,-181");
    AssemblyResult r = assembleText(src);
    ASSERT_TRUE(r.ok) << diagnostics(r);
    // The bounds are clamped to the largest and smallest int32, read here as raw dwords.
    EXPECT_EQ(u32(r.bytes, 0x0A), 0x7FFFFFFFu);
    EXPECT_EQ(u32(r.bytes, 0x0E), 0x80000000u);
    ASSERT_EQ(r.diagnostics.size(), 2u);
    EXPECT_TRUE(r.diagnostics[0].warning);
    EXPECT_EQ(r.diagnostics[0].text().rfind("test.bgs:9: warning: east bound 181", 0), 0u)
        << r.diagnostics[0].text();
}

// ---- errors: each names the line at fault and leaves no output ----

struct ErrorCase {
    const char* what;
    std::string source;
    std::string badLine;  // text of the line the message must point at
    std::string message;  // part of the message
};

// Gives the 1-based line of the first occurrence of text by counting the newlines before it, e.g.
// "c" in "a\nb\nc" gives 1 + 2 = 3, or -1 when absent. Because only the first occurrence counts,
// the doubly defined cases add "\nCELLEND" to their marker so it picks the redefinition, not the
// original.
int lineOf(const std::string& source, const std::string& text)
{
    std::size_t at = source.find(text);
    if (at == std::string::npos)
        return -1;
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
}

// Replaces the first occurrence only; if from is absent, find gives npos and std::string::replace
// throws std::out_of_range.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    s.replace(s.find(from), from.size(), to);
    return s;
}

// A method-2 data area with one layer, one texture and a polygon count of 1, followed by the given
// polygon lines; the error cases edit or extend it.
std::string vtpArea(const std::string& polygon)
{
    return "\tVTPDataArea\t1, _Method2_, 0, 0\n\tVTPLayer\t7, 0\n\tVTPNumTexturesInLayer\t1, 0\n"
           "\tVTPTextureId\t0, 0\n\tVTPPolyCount\t1, 0\n" + polygon;
}

TEST(AssemblerErrors, EachFaultIsReportedAtItsLine)
{
    // A one-polygon group header for the LWM polygon cases, and a one-polygon method-2 line for
    // the VTP point cases.
    const std::string group = "\tLWMDataAreaDrawPolygons\t1,0,1,0,0\n";
    const std::string wide = "\tVTPPolyMethod2\t1, _IsLine_, 0\n";
    // Most faults are reported at the line that holds them, but some surface only on a later line.
    // A missing VTPWidePointWidth is reported at the VTPIndexHeader after it, and a polygon short
    // of points at the next group header.
    const ErrorCase cases[] = {
        {"unknown macro", lwmSource(256, "\tLWMPolly1\t1, 0, 0\n"), "LWMPolly1", "unknown macro LWMPolly1"},
        {"wrong number of arguments", lwmSource(256, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3\n"),
         "LWMDataAreaFill1x1", "takes 5 arguments, not 4"},
        {"undefined symbol", lwmSource(256, "\tLWMDataAreaFill1x1\t0, _Wet_, 1, 3, 4\n"), "_Wet_",
         "undefined symbol _Wet_"},
        {"doubly defined label", lwmSource(256, "LWMStart\tlabel word\n"), "LWMStart\tlabel word\nCELLEND",
         "LWMStart is already defined"},
        {"doubly defined symbol", lwmSource(256, "_Land_\tEQU 1\n"), "_Land_\tEQU 1\nCELLEND",
         "_Land_ is already defined"},
        {"water fill of version 513 without its height",
         lwmSource(513, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\tLWMDataAreaFill1x1\t0, _Land_, 1, 5, 5\n"),
         "_Land_, 1, 5, 5", "LWMDataAreaHeight expected"},
        {"height after a land fill", lwmSource(513, "\tLWMDataAreaFill1x1\t0, _Land_, 1, 3, 4\n\tLWMDataAreaHeight\t1, 0\n"),
         "LWMDataAreaHeight\t1", "belongs right after a water or flatten fill"},
        {"polygon macro of another version", lwmSource(256, group + "\tLWMPoly2\t1, 0, 0, 0, 0\n"), "LWMPoly2",
         "version-513 polygon, but LWMFileHeader declares version 256"},
        {"point macro of another version", lwmSource(768, group + "\tLWMPoly3\t1, 0, 0, 0, 0, 0, 0\n\t\tLWMPoint\t1, 1\n"),
         "LWMPoint\t", "version 768 uses LWMPoint3"},
        {"more than 63 + 255 points", lwmSource(513, group + "\tLWMPoly2Ex\t63, 0, _Land_, 0, 0, 256\n"), "LWMPoly2Ex",
         "points beyond 63 256 does not fit"},
        {"height outside 16 bits",
         lwmSource(513, "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t40000, 0\n"), "40000",
         "height 40000 does not fit"},
        {"LOD13 column above 31", lwmSource(256, "\tLWMDataAreaFill1x1\t0, _Land_, 1, 32, 0\n"), "1, 32, 0",
         "LOD13 column 32 does not fit"},
        {"larger fill column beyond its squares", lwmSource(256, "\tLWMDataAreaFill4x4\t0, _Land_, 0, 1, 8, 0, 0\n"),
         "Fill4x4", "does not fit"},
        {"polygon with fewer points than announced",
         lwmSource(256, group + "\tLWMPoly1\t3, 0, 0\n\t\tLWMPoint\t1, 1\n\t\tLWMPoint\t2, 2\n"
                             "\tLWMDataAreaDrawPolygons\t1,0,1,5,5\n"),
         "1,0,1,5,5", "still needs 1 point(s)"},
        {"LOD8 column outside the grid in a cell id",
         replaced(lwmSource(256, ""), "_Transparent_, 400, 120", "_Transparent_, 800, 120"), "EQU LWMCellID",
         "LOD8 column 800 does not fit"},
        {"EQU that refers to itself", lwmSource(256, "a_\tEQU b_ + 1\nb_\tEQU a_\n"), "a_\tEQU", "refers to itself"},
        {"index header count differs from the entries", replaced(lwmSource(256, ""), "Header\t1,", "Header\t2,"),
         "LWMIndexHeader", "announces 2 entries, but the source has 1"},
        {"method-1 fan without its flag", vtpSource({}, vtpArea("\tVTPPolyMethod1\t1, _IsFan_, 0\n")),
         "VTPPolyMethod1", "reads back as a method-2 polygon"},
        {"method-2 polygon with bit 6 set", vtpSource({}, vtpArea("\tVTPPolyMethod2\t1, _IsFan_, 1\n")),
         "VTPPolyMethod2", "must be 0"},
        {"texture id above 127", vtpSource({}, replaced(vtpArea(""), "TextureId\t0", "TextureId\t128")),
         "VTPTextureId", "texture id 128 does not fit"},
        {"layer above 127", vtpSource({}, replaced(vtpArea(""), "Layer\t7", "Layer\t128")), "VTPLayer\t",
         "layer 128 does not fit"},
        {"texture count above 127", vtpSource({}, replaced(vtpArea(""), "Layer\t1", "Layer\t128")),
         "VTPNumTexturesInLayer", "texture count 128 does not fit"},
        {"width byte above 255",
         vtpSource({}, vtpArea(wide + "\tVTPWidePoint\t4080, 1, 4080, 0\n\t\tVTPWidePointWidth\t256\n")),
         "WidePointWidth", "width 256 does not fit"},
        {"child-point delta outside 11 bits",
         vtpSource({}, vtpArea(wide + "\tVTPWidePoint\t4080, 0, 4080, 1\n\t\tVTPChildPoint\t1024, 0, 0, 0\n")),
         "VTPChildPoint", "dx 1024 does not fit"},
        {"coordinate outside 14 bits", vtpSource({}, vtpArea(wide + "\tVTPWidePoint\t16384, 0, 4080, 0\n")),
         "VTPWidePoint\t", "x coordinate 16384 does not fit"},
        {"width flag without its width byte",
         vtpSource({}, vtpArea(wide + "\tVTPWidePoint\t4080, 1, 4080, 0\n")), "VTPIndexHeader",
         "VTPWidePointWidth expected"},
        {"texture count above 127 in the list header", replaced(vtpSource({}, ""), "Header\t0,", "Header\t200,"),
         "VTPTextureListHeader", "announces 200 entries"},
        {"BGLHeader pointing its LWM field elsewhere than at LWMFileHeader",
         replaced(lwmSource(256, ""), "LWMHeader, TerrainHeaderStart", "TerrainHeaderStart, LWMHeader"), "BGLHeader",
         "BGLHeader's LWM argument must be the label of LWMFileHeader"},
        {"no BGLHeader", "LWMStart label word\n", "LWMStart", "no BGLHeader"},
        {"unreadable include", lwmSource(256, "include missing.inc\n"), "missing.inc",
         "cannot read the include file missing.inc"},
        {"bad number", lwmSource(256, "\tLWMDataAreaFill1x1\t0, 0, 1, 3x, 4\n"), "3x", "cannot read the number '3x'"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        AssemblyResult r = assembleText(c.source);
        // A failed assembly must leave ok false and bytes empty. The first diagnostic must start
        // with "test.bgs:LINE: " and contain the expected part of the message.
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.empty());
        ASSERT_FALSE(r.diagnostics.empty());
        int line = lineOf(c.source, c.badLine);
        // Checks the case table itself: a marker missing from its source would otherwise give line
        // -1 and a misleading failure.
        ASSERT_GT(line, 0) << "the case's bad line is not in its source";
        std::string expected = "test.bgs:" + std::to_string(line) + ": ";
        EXPECT_EQ(r.diagnostics[0].text().rfind(expected, 0), 0u) << diagnostics(r);
        EXPECT_NE(r.diagnostics[0].message.find(c.message), std::string::npos) << diagnostics(r);
    }
}

// A line the first pass refuses lays out no bytes, so the second pass must not write it either.
TEST(AssemblerErrors, LinesRefusedWhenLaidOutAreNotWritten)
{
    const std::string lwm = lwmSource(256, "");
    const ErrorCase cases[] = {
        {"BGLHeader after bytes, then a group",
         "\tVTPIndexEntry\t0, 0, 0, 0\nBGLHeader\t47,45,9,7, LWMHeader, TerrainHeaderStart\n\tLWMFileHeader\t256, 0, 0, 0\n"
         "\tLWMDataAreaDrawPolygons\t1,3,1,21,4\n",
         "BGLHeader", "BGLHeader must come before"},
        {"second BGLHeader", replaced(lwm, "LWMEnd\tlabel word\n", "LWMEnd\tlabel word\nBGLHeader\t1,1,1,1, LWMHeader, TerrainHeaderStart\n"),
         "BGLHeader\t1,1", "a second BGLHeader"},
        {"dynamic command in a terrain source", replaced(lwm, "LWMEnd\tlabel word\n", "LWMEnd\tlabel word\n\tDD 1, 2, 3\n"),
         "DD 1", "belongs to dynamic-scenery sources"},
        {"terrain macro in a dynamic source", "\tDD 1\n\tLWMFileHeader\t256, 0, 0, 0\n\tDD 2\n", "LWMFileHeader",
         "belongs to terrain sources"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        AssemblyResult r;
        // The assembly must not throw; each fault has to come back as a diagnostic at the line
        // that was refused.
        ASSERT_NO_THROW(r = assembleText(c.source));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.bytes.empty());
        ASSERT_FALSE(r.diagnostics.empty());
        // lineOf is not checked here, so a marker missing from its source shows up as an expected
        // "test.bgs:-1: " prefix that never matches.
        std::string expected = "test.bgs:" + std::to_string(lineOf(c.source, c.badLine)) + ": ";
        EXPECT_EQ(r.diagnostics[0].text().rfind(expected, 0), 0u) << diagnostics(r);
        EXPECT_NE(r.diagnostics[0].message.find(c.message), std::string::npos) << diagnostics(r);
    }
}

// A message quotes a little of the offending text, not a whole runaway line.
TEST(AssemblerErrors, EchoedTextIsCutToAReadableLength)
{
    // 200000 characters make each offending token far longer than any message may be.
    const std::string huge(200000, 'x');
    const ErrorCase cases[] = {
        {"long number", lwmSource(256, "\tLWMDataAreaFill1x1\t0, 0, 1, 3" + huge + ", 4\n"), "\tLWMDataAreaFill1x1",
         "cannot read the number '3xxx"},
        {"long macro name", lwmSource(256, "\tLWM" + huge + "\t1\n"), "\tLWMxxx", "unknown macro LWMxxx"},
        {"long undefined symbol", lwmSource(256, "\tLWMDataAreaFill1x1\t0, _" + huge + ", 1, 3, 4\n"),
         "\tLWMDataAreaFill1x1", "undefined symbol _xxx"},
        {"long line without a name", lwmSource(256, "\t%" + huge + "\n"), "\t%", "a line must begin with a name: '%xxx"},
        {"long text after a label", lwmSource(256, "here\tlabel word " + huge + " y\n"), "here\tlabel",
         "unexpected text after label"},
        {"long unreadable include", lwmSource(256, "include " + huge + "\n"), "include xxx",
         "cannot read the include file xxx"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        AssemblyResult r = assembleText(c.source);
        EXPECT_FALSE(r.ok);
        ASSERT_FALSE(r.diagnostics.empty());
        const std::string text = r.diagnostics[0].text();
        EXPECT_EQ(text.rfind("test.bgs:" + std::to_string(lineOf(c.source, c.badLine)) + ": ", 0), 0u) << text.substr(0, 300);
        EXPECT_NE(r.diagnostics[0].message.find(c.message), std::string::npos) << text.substr(0, 300);
        // Every diagnostic, not only the first, must fit in 200 characters, including its file and
        // line prefix.
        for (const Diagnostic& d : r.diagnostics)
            EXPECT_LE(d.text().size(), 200u) << d.text().substr(0, 300);
    }
}

// ---- includes ----

TEST(AssemblerIncludes, IncludedFilesAreReadBesideTheSourceAndNamedInMessages)
{
    // In-memory files keyed by the exact path the assembler must ask for; any other path gets
    // nullopt, as an unreadable file would.
    std::map<std::string, std::string> files = {
        {"dir/parts/fill.inc", "\tLWMDataAreaFill1x1\t0, _Water_, 1, 3, 4\n\t\tLWMDataAreaHeight\t12, 0\n"},
        {"dir/parts/bad.inc", "\n\tLWMDataAreaFill1x1\t0, _Land_, 1, 99, 4\n"},
    };
    FileReader reader = [&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
    // The include is written with a backslash; the fill arrives only if the path is resolved
    // beside dir/main.bgs to dir/parts/fill.inc.
    AssemblyResult good = assemble("dir/main.bgs", lwmSource(513, "include parts\\fill.inc\n"), reader);
    ASSERT_TRUE(good.ok) << diagnostics(good);
    EXPECT_EQ(readSection(good.bytes, false).blocks[0], (Bytes{0xE0, 0x20, 0x0C, 0x00, 0x00}));

    AssemblyResult bad = assemble("dir/main.bgs", lwmSource(513, "include parts/bad.inc\n"), reader);
    ASSERT_FALSE(bad.ok);
    EXPECT_EQ(bad.diagnostics[0].text().rfind("dir/parts/bad.inc:2: LOD13 column 99", 0), 0u) << diagnostics(bad);
}

// An include file is read while the lines of the one including it are walked; a short text (held
// inside its string) must stay where it is when more files are read.
TEST(AssemblerIncludes, ShortIncludedFilesIncludeFurther)
{
    // a includes b, and b includes c; main includes a and then b, so c's fill is reached twice and
    // the block holds two 2-byte fills, 4 bytes in all.
    std::map<std::string, std::string> files = {
        {"a", "include b\n;\n"},
        {"b", "include c\n;\n"},
        {"c", "\tLWMDataAreaFill1x1\t0, _Land_, 1, 3, 4\n"},
    };
    FileReader reader = [&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
    AssemblyResult r = assemble("main.bgs", lwmSource(513, "include a\ninclude b\n"), reader);
    ASSERT_TRUE(r.ok) << diagnostics(r);
    EXPECT_EQ(readSection(r.bytes, false).blocks.at(0).size(), 2u * 2);
}

// The inputs in testdata/ made the fuzz target fail (fuzz_*: one of each fault it found). As the
// target reads them, the text up to the first NUL is the source and the rest the text of every
// include file. Each assembles to bytes or to errors, never both or neither.
TEST(AssemblerIncludes, KeptFuzzInputsAssembleSafely)
{
    // VT_SOURCE_DIR must be defined at build time as the root of the source tree.
    const std::filesystem::path folder = std::filesystem::path(VT_SOURCE_DIR) / "standins/bglc/testdata";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const std::string input = bytes.str();
        // Without a NUL, included stays empty and substr(0, npos) keeps the whole input as the
        // source.
        const std::size_t cut = input.find('\0');
        const std::string included = cut == std::string::npos ? std::string() : input.substr(cut + 1);
        // Every include path gets the same text, so any include in the input resolves.
        FileReader reader = [&](const std::string&) -> std::optional<std::string> { return included; };
        AssemblyResult r = assemble("fuzz.bgs", input.substr(0, cut), reader);
        bool errors = false;
        for (const Diagnostic& d : r.diagnostics)
            errors = errors || !d.warning;
        // ok must be true exactly when no diagnostic is an error, and exactly when bytes were
        // produced.
        EXPECT_NE(r.ok, errors) << diagnostics(r);
        EXPECT_EQ(r.ok, !r.bytes.empty());
        ++replayed;
    }
    // Keeps an empty folder from passing with no cases run.
    EXPECT_GT(replayed, 0);
}

// Eight includes of the next file, several levels deep: each file is read once, and the total that
// the includes add is bounded, so a hostile source ends quickly with a clear error.
TEST(AssemblerIncludes, EachFileIsReadOnceAndTheIncludedTotalIsBounded)
{
    std::map<std::string, int> reads;
    // nested(levels) makes a reader that serves a.inc, b.inc and so on, one file per level. The
    // last file returns one fill; each earlier one returns a 100000-character comment line and
    // eight includes of the next letter. Other paths get nullopt, and every call is counted in
    // reads.
    auto nested = [&](int levels) {
        return [&reads, levels](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            // Only five-character names whose first letter falls within the level range are
            // served; for example, "b.inc" is level 1.
            int level = path[0] - 'a';
            if (path.size() != 5 || level < 0 || level >= levels)
                return std::nullopt;
            if (level == levels - 1)
                return std::string("\tLWMDataAreaFill1x1\t0, _Land_, 1, 3, 4\n");
            std::string text = "; " + std::string(100000, '-') + "\n";
            for (int k = 0; k < 8; ++k)
                text += "include " + std::string(1, static_cast<char>('a' + level + 1)) + ".inc\n";
            return text;
        };
    };
    // Three levels: 8 x 8 x 8 fills, each file read once.
    AssemblyResult small = assemble("main.bgs", lwmSource(256, "include a.inc\n"), nested(3));
    EXPECT_TRUE(small.ok) << diagnostics(small);
    // a includes b 8 times and each b includes c 8 times, giving 64 fills of 2 bytes each.
    EXPECT_EQ(readSection(small.bytes, false).blocks.at(0).size(), 2u * 64);
    // Each file is requested once, even though b.inc and c.inc are included 8 and 64 times, so the
    // assembler must reuse what it has already read.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"a.inc", 1}, {"b.inc", 1}, {"c.inc", 1}}));

    // Eight levels would be 16.8 million inclusions.
    reads.clear();
    // With eight levels, every non-final file adds its long comment line at each inclusion. The
    // run must fail, with the total-size message as its last diagnostic.
    AssemblyResult deep = assemble("main.bgs", lwmSource(256, "include a.inc\n"), nested(8));
    EXPECT_FALSE(deep.ok);
    ASSERT_FALSE(deep.diagnostics.empty());
    EXPECT_NE(deep.diagnostics.back().message.find("the included files add more than"), std::string::npos)
        << diagnostics(deep);
    // Even in the failing run, no file is requested twice.
    for (const auto& [path, count] : reads)
        EXPECT_EQ(count, 1) << path;
}

} // namespace
} // namespace bglc::test
