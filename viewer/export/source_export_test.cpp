/*
 * Tests the LWM and VTP source writers line by line and exportSource end to end. Small helpers
 * build a TerrainSection from hand-made blocks laid back to back, the CellRegion that
 * sourceExportRegion would give, and the in-memory text of one writer call with a fixed date.
 * Writer tests search that text for expected fragments. Export tests write into a scratch folder,
 * then compare whole files with golden copies or check which files appear as the ticks and boxes
 * change.
 */
#include "viewer/export/source_export.h"

#include "viewer/export/lwm_source_writer.h"
#include "viewer/export/source_text.h"
#include "viewer/export/vtp_source_writer.h"
#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using fixture::Bytes;

// A section holding the given blocks back to back, as the reader keeps them.
TerrainSection section(std::uint16_t version, const std::vector<std::pair<std::uint32_t, Bytes>>& blocks) {
    // Each cell entry records its id, the offset where its bytes start in data, and their length;
    // for blocks of 2 and 5 bytes the offsets are 0 and 2. dataSize and cellCount are set after
    // the loop to match.
    TerrainSection s;
    s.version = version;
    for (const auto& [id, bytes] : blocks) {
        s.cells.push_back({id, static_cast<std::int32_t>(s.data.size()), static_cast<std::int32_t>(bytes.size())});
        s.data.insert(s.data.end(), bytes.v.begin(), bytes.v.end());
    }
    s.dataSize = static_cast<std::int32_t>(s.data.size());
    s.cellCount = static_cast<std::int32_t>(s.cells.size());
    s.fileName = "in.bgl";
    return s;
}

// The export set-up for the region x0..x1, y0..y1 of a document whose minimum cell is (minX, minY).
CellRegion exportRegion(int minX, int minY, int x0, int y0, int x1, int y1) {
    // Mirrors sourceExportRegion without a document: minimum 100 with x0 102 gives a pan of
    // -16384, and the columns 100..102 give a width of 48 pixels.
    return CellRegion{minX, minY, (minX - x0) * 8192, (minY - y0) * 8192, 16.0, (x1 - x0 + 1) * 16.0,
                      (y1 - y0 + 1) * 16.0};
}

// A SourceText without a file keeps all of its text, so str() returns the whole output; the date
// is the fixed word "then".
std::string lwmText(const TerrainSection& s, const CellRegion& region, PositionStyle style = {}) {
    SourceText out;
    writeLwmSource(out, s, region, style, "then");
    return std::string(out.str());
}

std::string vtpText(const TerrainSection& s, const CellRegion& region) {
    SourceText out;
    writeVtpSource(out, s, region, "then");
    return std::string(out.str());
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each case is one block in a single cell at (100, 100) with a region of only that cell, so only
// the record lines vary; the expected lines end in CR LF, as SourceText writes them.
TEST(LwmSourceExport, RecordLinesOfEachVersion) {
    struct Case {
        const char* what;
        std::uint16_t version;
        Bytes block;
        const char* lines;
    } cases[] = {
        {"4x4 water fill at LOD13 8, 4", 0x0100, Bytes().u16((1 << 7) | (2 << 8) | (1 << 13)),
         "\tLWMDataAreaFill4x4\t0, _Water_, 0, 1, 2, 0, 1\r\n"},
        {"water fill without height in 0x0100", 0x0100, Bytes().u16(0x0020),
         "\tLWMDataAreaFill1x1\t0, _Water_, 1, 0, 0\r\nCELLEND_000000"},
        {"water fill with height 12 in 0x0201", 0x0201, Bytes().u16(0x0020).u16(12).u8(0),
         "\tLWMDataAreaFill1x1\t0, _Water_, 1, 0, 0\r\n\t\tLWMDataAreaHeight\t12, 0\r\n"},
        {"flatten fill with a negative height", 0x0300, Bytes().u16(0x0010).u16(0xD8F1).u8(255),
         "\tLWMDataAreaFill32x32\t0, _Flatten_, 0, 1, 0, 0, 0\r\n\t\tLWMDataAreaHeight\t-9999, 255\r\n"},
        {"extended group and polygon of 0x0100", 0x0100,
         Bytes().u16(7 | (1 << 3) | (1 << 5) | (3 << 6) | (4 << 11)).u8(0).u8(0x80 | 0x40 | 63).u8(1).raw(
             std::vector<std::uint8_t>(64 * 2 + 6, 0)),
         "\tLWMDataAreaDrawPolygonsEx\t7,1,1,3,4,0\r\n\tLWMPoly1Ex\t63, 1, _Land_, 1\r\n"},
        {"polygon of 0x0201 with its points", 0x0201,
         Bytes().u16(1 | (2 << 3)).u8(2).u16(0xFFFF).u8(9).u8(1).u8(2).u8(255).u8(0),
         "\tLWMDataAreaDrawPolygons\t1,2,0,0,0\r\n\tLWMPoly2\t2, 0, _Water_, -1, 9\r\n"
         "\t\tLWMPoint\t1, 2\r\n\t\tLWMPoint\t255, 0\r\n"},
        {"0x0300 group names its class; empty polygon has no comment", 0x0300,
         Bytes().u16(1 | (3 << 3)).u8(0x80).u16(5).u8(1).u16(6).u8(2),
         "\r\n\tLWMDataAreaDrawPolygons\t1,_Transparent_,0,0,0\r\n\tLWMPoly3\t0, 0, _Land_, 5, 1, 6, 2\r\n"},
    };
    for (const Case& c : cases) {
        const std::string text =
            lwmText(section(c.version, {{fixture::lwmCellId(100, 100), c.block}}), exportRegion(100, 100, 100, 100, 100, 100));
        EXPECT_TRUE(contains(text, c.lines)) << c.what << "\n" << text;
        // A height line must appear exactly when the expected text has one, which catches a stray
        // height record in any case that has none.
        EXPECT_EQ(contains(text, "LWMDataAreaHeight"), contains(c.lines, "LWMDataAreaHeight")) << c.what;
    }
}

TEST(LwmSourceExport, PositionCommentOfVersion300Polygons) {
    // Group at LOD13 column 16, row 0 of cell (100, 100); first point (128, 0): 8 pixels east of
    // the cell's corner on the export surface with either coordinate rule.
    const Bytes block = Bytes().u16(1 | (16 << 6)).u8(1).u16(0).u8(0).u16(0).u8(0).u8(128).u8(0).u8(1);
    const TerrainSection s = section(0x0300, {{fixture::lwmCellId(100, 100), block}});
    const CellRegion region = exportRegion(100, 100, 100, 100, 100, 100);
    // The two styles differ in both fields; each case checks the comment text that follows the
    // polygon line.
    struct Case {
        PositionStyle style;
        const char* comment;
    } cases[] = {
        {{true, true}, "\t; N54* 50.62', W132* 53.44'\r\n\t\tLWMPoint3\t128, 0, 1\r\n"},
        {{false, false}, "\t; 54.843750, -132.890625\r\n"},
    };
    // The expected comment is appended to the polygon line, so the check also proves that the
    // comment comes right after it.
    for (const Case& c : cases)
        EXPECT_TRUE(contains(lwmText(s, region, c.style), "\tLWMPoly3\t1, 0, _Water_, 0, 0, 0, 0" + std::string(c.comment)))
            << lwmText(s, region, c.style);
}

TEST(LwmSourceExport, RegionRunCellsHeaderBoundsAndIndex) {
    // A run from column 100 to 103 in row 200, a cell west of the region, one inside it.
    TerrainSection s = section(0x0100, {{fixture::lwmCellId(100, 200, 1) | (1 << 9) | 3, Bytes().u16(0x0008)},
                                        {fixture::lwmCellId(101, 200), Bytes().u16(0x0008)},
                                        {fixture::lwmCellId(102, 200), Bytes()}});
    // These bounds are chosen so headerBounds rounds each way: north 47.6 cuts to 47, south 46.8 -
    // 1 to 45, east 8.7 + 0.99 to 9, and west 7.4 to 7.
    s.north = 47.6;
    s.south = 46.8;
    s.east = 8.7;
    s.west = 7.4;
    // The region is column 102 alone: the run that reaches it is written, and the single cell at
    // 101 is not.
    const std::string text = lwmText(s, exportRegion(100, 200, 102, 200, 102, 200));
    EXPECT_TRUE(contains(text, "\r\nBGLHeader\t47,45,9,7, LWMHeader, TerrainHeaderStart\r\nLWMHeader\tlabel word\r\n"
                               "\tLWMFileHeader\t256, LWMIndexStart, LWMStart, LWMEnd\r\n"));
    EXPECT_TRUE(contains(text, "\r\n; Start of cell 100 x 200 -> 104 x 200 data\r\nCELLSTART_000000\tlabel word\r\n"
                               "CellID_000000\tEQU LWMCellID 3, 1, _Land_, 100, 200\r\n"));
    EXPECT_FALSE(contains(text, "cell 101 x 200"));
    EXPECT_TRUE(contains(text, "\r\n; Start of cell 102 x 200 data\r\nCELLSTART_000001\tlabel word\r\n"));
    // Only the two written cells get index entries, numbered 000000 and 000001 in the order they
    // were written, not by cell position.
    EXPECT_TRUE(contains(text, "\tLWMIndexHeader\t2, LWMIndexData\r\nLWMIndexData\tlabel word\r\n"
                               "\tLWMIndexEntry\tCellID_000000, LWMStart, CELLSTART_000000, CELLEND_000000\r\n"
                               "\tLWMIndexEntry\tCellID_000001, LWMStart, CELLSTART_000001, CELLEND_000001\r\n"
                               "LWMEnd\tlabel word\r\n"));

    // A negative west bound is cut toward zero, so -71.5 gives -71, not -72.
    s.west = -71.5;
    EXPECT_TRUE(contains(lwmText(s, exportRegion(100, 200, 102, 200, 102, 200)), "BGLHeader\t47,45,9,-71,"));
}

// The expected text shows two texture names, the second followed by a type line and an extra
// string, and a method-2 line of a wide point with two children, followed by an empty fan.
TEST(VtpSourceExport, TextureListAndItemLines) {
    TerrainSection s = section(0x0100, {{fixture::vtpCellId(100, 100, 77), Bytes()
                                                                   .u16(1 | (1 << 5))
                                                                   .u8(5)
                                                                   .u8(1)
                                                                   .u8(2)
                                                                   .u8(0x85)
                                                                   .u8(0) // 5 + 0 x 128 polygons
                                                                   .u8(0x20 | 3)
                                                                   // x = 4080 + 3 x 255 + 10, y = 4079, two children
                                                                   .u32(4855 | (1u << 14) | (4079u << 15) | (2u << 29))
                                                                   .u8(40)
                                                                   .u24(0x000FFF) // dx -1, dy 0, width flag
                                                                   .u8(8)
                                                                   .u24(0x000FFE)
                                                                   .u8(0)
                                                                   .u8(0)
                                                                   .u8(0)
                                                                   .u8(0)}});
    const Bytes textures = Bytes().u32(0).u32(5).u32(5).u32(12).str("1012").str("stream").u8(0x35).u8(7).str("two");
    s.textures = textures.v;
    // textureCount sets how many list entries are written; the name labels run one past it, to
    // VTPTexName2, which closes the last entry.
    s.textureCount = 2;
    const std::string text = vtpText(s, exportRegion(100, 100, 100, 100, 100, 100));
    EXPECT_TRUE(contains(text, "\r\n\tVTPTextureListHeader\t2,VTPTexListStart, VTPTexNameStart, VTPTexNameEnd\r\n\r\n"
                               "VTPTexListStart\tlabel word\r\n"
                               "\tVTPTextureListEntry\tVTPTexNameStart, VTPTexName0, VTPTexName1\r\n"
                               "\tVTPTextureListEntry\tVTPTexNameStart, VTPTexName1, VTPTexName2\r\n"
                               "VTPTexNameStart\tlabel word\r\nVTPTexName0\tlabel word\r\n\tVTPTextureName\t\"1012\"\r\n"
                               "VTPTexName1\tlabel word\r\n\tVTPTextureName\t\"stream\"\r\n"
                               "\tVTPTextureType\t5, 1, 1, 7\r\n\tBYTE\t\"two\",0\r\n"
                               "VTPTexName2\tlabel word\r\nVTPTexNameEnd\tlabel word\r\n"))
        << text;
    EXPECT_TRUE(contains(text, "CellID_000000\tEQU VTPCellID 77, 100, 100\r\n\tVTPDataArea\t1, _Method2_, 0, 0\r\n"
                               "\tVTPLayer\t5, 0\r\n\tVTPNumTexturesInLayer\t1, 0\r\n\tVTPTextureId\t2, 0\r\n"
                               "\tVTPPolyCount\t5, 1\r\n\tVTPPolyCountEx\t0\t; Total = 5\r\n"
                               "\r\n\tVTPPolyMethod2\t3, _IsLine_, 0 ; Cell 3 x 0, offset 10,-1\r\n"
                               "\tVTPWidePoint\t4855, _UseWidth_, 4079, 2\r\n\t\tVTPWidePointWidth\t40\r\n"
                               "\t\tVTPChildPoint\t-1, 0, 0, _UseWidth_\r\n\t\t\tVTPWidePointWidth\t8\r\n"
                               "\t\tVTPChildPoint\t-1, 0, 0, 0\r\n"
                               "\r\n\tVTPPolyMethod2\t0, _IsFan_, 0 \r\n"))
        << text;
}

// A texture record whose offset points past the name block is written with an empty name, and the
// labels around it are still written.
TEST(VtpSourceExport, DamagedTextureEntryGivesAnEmptyName) {
    TerrainSection s = section(0x0100, {});
    s.textures = Bytes().u32(99).u32(4).str("abc").v; // the record lies past the name block
    s.textureCount = 1;
    EXPECT_TRUE(contains(vtpText(s, exportRegion(100, 100, 100, 100, 100, 100)),
                         "VTPTexName0\tlabel word\r\n\tVTPTextureName\t\"\"\r\nVTPTexName1\tlabel word\r\n"));
}

TEST(VtpSourceExport, SectionWithoutTextureListAndExtendedPolygonCount) {
    // C = 0x85 and E = 2: 261 empty method-2 fans.
    Bytes block = Bytes().u16(1).u8(0).u8(1).u8(0).u8(0x85).u8(2);
    for (int i = 0; i < 261; ++i)
        block.u8(0);
    const std::string text = vtpText(section(0x0100, {{fixture::vtpCellId(100, 100), block}}), exportRegion(100, 100, 100, 100, 100, 100));
    EXPECT_TRUE(contains(text, "\tVTPTextureListHeader\t0,VTPTexListStart, VTPTexNameStart, VTPTexNameEnd\r\n\r\n"
                               "VTPTexListStart\tlabel word\r\nVTPTexNameStart\tlabel word\r\n"
                               "VTPTexName0\tlabel word\r\nVTPTexNameEnd\tlabel word\r\n"));
    // The count line keeps its two raw fields, and the total appears only as a comment.
    EXPECT_TRUE(contains(text, "\tVTPPolyCount\t5, 1\r\n\tVTPPolyCountEx\t2\t; Total = 261\r\n"));
}

// A small coast written whole, as `tarnbrook /d` writes it, beside its golden copies: an LWM
// section in version 0x0300 with a run of two land cells, a water fill with its height and a group
// of two polygons whose first points carry position comments, and a VTP section with a texture
// list, a method-1 strip and a method-2 line of wide and child points.
TEST(SourceExport, WholeFilesMatchTheirGoldenCopies) {
    const Bytes group = Bytes()
                            .u16(2 | (16 << 6))
                            .u8(3).u16(5).u8(1).u16(7).u8(2) // water, 3 points
                            .u8(128).u8(0).u8(1).u8(255).u8(128).u8(0).u8(0).u8(255).u8(0)
                            .u8(0x80 | 2).u16(0xD8F1).u8(255).u16(0).u8(0) // land, 2 points
                            .u8(10).u8(10).u8(0).u8(20).u8(20).u8(0);
    // No request.rows is set, so the document's own list, with its single added row, decides which
    // sections are written.
    CTarnbrookDoc doc;
    doc.fileList().add("coast.bgl");
    doc.m_lwmSections.push_back(section(0x0300, {{fixture::lwmCellId(100, 200, 1) | (1 << 9) | 1, Bytes().u16(0x0008)},
                                                 {fixture::lwmCellId(102, 200), Bytes().u16(0x0020).u16(12).u8(0).raw(group.v)}}));
    const Bytes strip = Bytes().u16(1 | (3 << 6) | (4 << 11)).u8(2).u8(1).u8(0).u8(1).u8(0x40 | 3)
                            .u32(0).u32(0x000100FF).u32(0x0100FF00);
    const Bytes line = Bytes().u16(1 | (1 << 5)).u8(5).u8(1).u8(1).u8(1).u8(0x20 | 3)
                           .u32(4855 | (1u << 14) | (4079u << 15) | (2u << 29)).u8(40)
                           .u24(0x000FFF).u8(8).u24(0x000FFE);
    doc.m_vtpSections.push_back(section(0x0100, {{fixture::vtpCellId(100, 200, 77), strip}, {fixture::vtpCellId(101, 200), line}}));
    doc.m_vtpSections.back().textures = Bytes().u32(0).u32(5).u32(5).u32(12).str("1012").str("stream").u8(0x35).u8(7).str("two").v;
    doc.m_vtpSections.back().textureCount = 2;
    // Both sections get the same file name and bounds, which appear in each file's comment block
    // and header line.
    for (TerrainSection* s : {&doc.m_lwmSections.back(), &doc.m_vtpSections.back()}) {
        s->fileName = "C:\\scenery\\coast.bgl";
        s->north = 20.2;
        s->south = 19.7;
        s->east = -132.3;
        s->west = -133.2;
    }
    fixture::ScratchFolder folder;
    SourceExportRequest request;
    request.baseName = folder.path() + "/coast";
    request.region = exportRegion(100, 200, 100, 200, 102, 200);
    // A fixed date keeps the comment block, and so the whole file, comparable with its golden
    // copy.
    request.createdAt = "Sun Dec 13 14:18:29 2026";
    // ASSERT stops the test if the two files were not both written, since the comparisons below
    // would then read files that are absent.
    ASSERT_EQ(exportSource(doc, request).fileCount, 2);

    // VT_SOURCE_DIR must be defined by the build for this test to compile and find its golden
    // files.
    const std::filesystem::path goldens = std::filesystem::path(VT_SOURCE_DIR) / "viewer/export/testdata";
    for (const char* name : {"coast_LWM000.bgs", "coast_VTP000.bgs"})
        EXPECT_EQ(fixture::goldenDifference(fixture::fileContents(folder.path() + "/" + name), goldens / name), "");
}

// Two LWM sections on rows 0 and 1 and one VTP section on row 1 are exported several times as the
// ticks and boxes change.
TEST(SourceExport, FilesAreNumberedByListIndexAndFollowTicksAndBoxes) {
    fixture::ScratchFolder folder;
    CTarnbrookDoc doc;
    FileList rows;
    for (int i = 0; i < 2; ++i) {
        rows.add("f" + std::to_string(i) + ".bgl");
        doc.m_lwmSections.push_back(section(0x0100, {{fixture::lwmCellId(100, 100), Bytes().u16(0x0008)}}));
        doc.m_lwmSections.back().listRow = i;
    }
    doc.m_vtpSections.push_back(section(0x0100, {{fixture::vtpCellId(100, 100), Bytes()}}));
    doc.m_vtpSections.back().listRow = 1;
    SourceExportRequest request;
    request.baseName = folder.path() + "/out";
    request.region = exportRegion(100, 100, 100, 100, 100, 100);
    request.rows = &rows;
    request.createdAt = "then";

    // Reducing the paths to file names keeps the expectations independent of the scratch folder.
    const auto names = [&](const SourceExportResult& result) {
        std::vector<std::string> found;
        for (const std::string& path : result.files)
            found.push_back(std::filesystem::path(path).filename().string());
        return found;
    };
    EXPECT_EQ(names(exportSource(doc, request)), (std::vector<std::string>{"out_LWM000.bgs", "out_LWM001.bgs", "out_VTP000.bgs"}));
    // Unticking row 0 drops LWM000, but LWM001 keeps its number because names follow the section
    // index.
    rows.setChecked(0, false);
    EXPECT_EQ(names(exportSource(doc, request)), (std::vector<std::string>{"out_LWM001.bgs", "out_VTP000.bgs"}));
    // With Draw LWMs off, every LWM section is skipped whatever its tick.
    request.boxes.drawLwms = false;
    const SourceExportResult vtpOnly = exportSource(doc, request);
    EXPECT_EQ(names(vtpOnly), (std::vector<std::string>{"out_VTP000.bgs"}));
    EXPECT_EQ(vtpOnly.fileCount, 1);

    // A file that cannot be created is skipped without a word and not counted.
    request.baseName = folder.path() + "/missing/out";
    const SourceExportResult none = exportSource(doc, request);
    EXPECT_EQ(none.fileCount, 0);
    // A file that cannot be opened gives NotOpened, which record neither counts nor reports.
    EXPECT_TRUE(none.errors.empty());
    // savedReport uses the singular for one and the plural for zero.
    EXPECT_EQ(savedReport(1), "1 file saved\n");
    EXPECT_EQ(savedReport(0), "0 files saved\n");
}

} // namespace
} // namespace tarnbrook
