/*
 * Checks the export helpers with fixed cases: the size text for a cell range at a zoom, how cells
 * are brought into a document's loaded area, the dialog defaults built from that area, and the
 * companion text file's name and contents. Cells are inclusive corners x0, y0, x1, y1, so {10, 10,
 * 11, 11} is two cells a side.
 */
#include "viewer/shell/companion_text.h"
#include "viewer/shell/export_request.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

// The expectations fit one byte a pixel. 1000 x 1000 is 1,000,000 bytes, 976.6 Kb, shown as 977.
// 2000 x 2000 is 4,000,000 bytes, 3.8 Mb, shown as 3. A single pixel still reads 1 Kb. The last
// case is 768 x 16383 by 512 x 16383 pixels, about 100651008.4 Mb.
TEST(ExportRequest, SizeTextInKbAndMb) {
    struct Case {
        ExportCells cells;
        int pixels;
        const char* text;
    } cases[] = {
        {{10, 10, 10, 10}, 1000, "1000 x 1000 (977 Kb)"},
        {{10, 10, 11, 11}, 1000, "2000 x 2000 (3 Mb)"},
        {{0, 0, 0, 0}, 32, "32 x 32 (1 Kb)"},
        {{0, 0, 0, 0}, 1, "1 x 1 (1 Kb)"},
        {{0, 0, 31, 31}, 32, "1024 x 1024 (1 Mb)"},
        // The whole world at the largest zoom: far beyond 32 bits, still a sensible text.
        {{0, 0, 767, 511}, 16383, "12582144 x 8388096 (100651008 Mb)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportSizeText(c.cells, c.pixels), c.text);
}

// The shell refuses an export whose cells had to be moved into the loaded area; these are the
// corrections it relies on.
TEST(ExportRequest, CellsAreBroughtIntoTheLoadedArea) {
    CTarnbrookDoc doc;
    // The loaded area is columns 100 to 104 and rows 50 to 52, with inclusive bounds.
    doc.m_minCellX = 100, doc.m_maxCellX = 104, doc.m_minCellY = 50, doc.m_maxCellY = 52;
    // Per the cases, a start outside the area goes to the area's first cell, so even 105, past the
    // end, becomes 100. An end beyond the area goes to its last cell, and an end before its start
    // is raised to the start.
    struct Case {
        ExportCells typed;
        bool changed;
        ExportCells corrected;
    } cases[] = {
        {{100, 50, 104, 52}, false, {100, 50, 104, 52}}, {{101, 51, 101, 51}, false, {101, 51, 101, 51}},
        {{99, 50, 104, 52}, true, {100, 50, 104, 52}},  // left of the area
        {{105, 50, 104, 52}, true, {100, 50, 104, 52}}, // right of it
        {{102, 51, 101, 50}, true, {102, 51, 102, 51}}, // bottom-right above top-left
        {{100, 50, 200, 90}, true, {100, 50, 104, 52}}, // beyond the far corner
    };
    for (const Case& c : cases) {
        const CheckedCells checked = checkExportCells(doc, c.typed);
        // The typed start identifies which case failed.
        EXPECT_EQ(checked.changed, c.changed) << c.typed.x0 << "," << c.typed.y0;
        const ExportCells& r = checked.cells;
        EXPECT_EQ((std::vector<int>{r.x0, r.y0, r.x1, r.y1}),
                  (std::vector<int>{c.corrected.x0, c.corrected.y0, c.corrected.x1, c.corrected.y1}));
    }
    // Source-mode defaults cover the whole loaded area at 1000 pixels a cell.
    const ExportRequest defaults = defaultExportRequest(doc, ExportMode::Source);
    EXPECT_EQ(defaults.fileName, "C:\\Source.bgs");
    EXPECT_EQ(defaults.pixelsPerCell, 1000);
    EXPECT_EQ(defaults.cells.x1, 104);
    EXPECT_EQ(defaults.cells.y0, 50);
    EXPECT_EQ(defaultExportRequest(doc, ExportMode::Bitmap).fileName, "C:\\Temp.bmp");
}

// A companion name exists only for a name ending in a dot and bmp, in any letter case. That ending
// becomes an upper-case .TXT, and a bare "bmp" with no dot gives none.
TEST(CompanionText, NamesOnlyForBmpFiles) {
    EXPECT_EQ(companionFileName("C:\\Temp.bmp"), "C:\\Temp.TXT");
    EXPECT_EQ(companionFileName("/tmp/x.BmP"), "/tmp/x.TXT");
    EXPECT_EQ(companionFileName("map.bitmap"), std::nullopt);
    EXPECT_EQ(companionFileName("bmp"), std::nullopt);
}

TEST(CompanionText, OneCellBoundaryWithCrLf) {
    EXPECT_EQ(companionText("C:\\Temp.bmp", {100, 100, 100, 100}, 3),
              "Image file C:\\Temp.bmp written by Tarnbrook\r\n"
              "From cell 100,100 to 100,100 (1 cell total)\r\n"
              "at a resolution of 3 pixels per cell.\r\n"
              "\r\n"
              "Boundary:\tN54* 50.625000' W133* 7.500000' -> N54* 29.531250' W132* 39.375000'\r\n"
              "        :\t54.843750, -133.125000 -> 54.492188, -132.656250\r\n");
    // Two cells south of the equator.
    const std::string text = companionText("a.bmp", {100, 300, 101, 300}, 3);
    // Row 300 lies at 90 - 300 x 180 / 512 = -15.46875, so the latitude prints as S15 28.125
    // minutes.
    EXPECT_NE(text.find("(2 cells total)"), std::string::npos);
    EXPECT_NE(text.find("Boundary:\tS15* 28.125000' "), std::string::npos);
}

} // namespace
} // namespace tarnbrook
