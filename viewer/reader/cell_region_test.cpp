#include "viewer/reader/cell_region.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

// The export set-up for the region x0..x1, y0..y1 of a document whose minimum cell is (minX, minY).
CellRegion exportRegion(int minX, int minY, int x0, int y0, int x1, int y1) {
    return CellRegion{minX, minY, (minX - x0) * 8192, (minY - y0) * 8192, 16.0, (x1 - x0 + 1) * 16.0,
                      (y1 - y0 + 1) * 16.0};
}

TEST(CellRegion, ExportRegionHoldsExactlyItsCellsAndTheRunsThatReachIntoIt) {
    const CellRegion region = exportRegion(90, 190, 102, 200, 102, 200);
    struct Case {
        int column, row, run;
        bool inside;
    } cases[] = {
        {102, 200, 1, true},  {101, 200, 1, false}, {103, 200, 1, false}, {102, 199, 1, false},
        {102, 201, 1, false}, {100, 200, 4, true},  {100, 200, 2, false}, {100, 200, 3, true},
        {90, 190, 1, false},  {0, 0, 1, false},     {767, 511, 1, false}, {101, 200, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellInRegion(region, c.column, c.row, c.run), c.inside)
            << c.column << " x " << c.row << " run " << c.run;
}

TEST(CellRegion, LargerRegionAndMapDrawingTransform) {
    const CellRegion region = exportRegion(10, 20, 10, 20, 12, 21);
    for (int column = 9; column <= 13; ++column)
        for (int row = 19; row <= 22; ++row)
            EXPECT_EQ(cellInRegion(region, column, row), column >= 10 && column <= 12 && row >= 20 && row <= 21)
                << column << " x " << row;

    // A view at 100 pixels per cell panned half a cell east: the cell left of the minimum shows
    // its eastern half, and a cell that starts at the window's right edge is not drawn.
    CTarnbrookDoc doc;
    doc.m_minCellX = 10;
    doc.m_minCellY = 20;
    doc.m_panX = 4096;
    doc.m_panY = 0;
    doc.m_pixelsPerCell = 100.0;
    const CellRegion view = cellRegionOf(doc, 250.0, 100.0);
    EXPECT_TRUE(cellInRegion(view, 9, 20));
    EXPECT_FALSE(cellInRegion(view, 8, 20));
    EXPECT_TRUE(cellInRegion(view, 11, 20));
    EXPECT_FALSE(cellInRegion(view, 12, 20));
    EXPECT_FALSE(cellInRegion(view, 10, 21));
}

} // namespace
} // namespace tarnbrook
