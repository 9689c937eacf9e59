#include "viewer/view/grid_lines.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

#include <set>

namespace tarnbrook {
namespace {

// A loaded area of cols x rows LOD8 cells with its corner at the given pan.
void area(CTarnbrookDoc& doc, int cols, int rows, double pixelsPerCell, int panX, int panY) {
    doc.m_minCellX = 100;
    doc.m_maxCellX = 100 + cols - 1;
    doc.m_minCellY = 200;
    doc.m_maxCellY = 200 + rows - 1;
    doc.m_pixelsPerCell = pixelsPerCell;
    doc.m_panX = panX;
    doc.m_panY = panY;
}

std::set<int> verticalXs(const GridPass& pass) {
    std::set<int> xs;
    for (const GridLine& l : pass.lines) {
        if (l.x1 == l.x2)
            xs.insert(l.x1);
    }
    return xs;
}

TEST(GridLines, Lod13GridIsOverdrawnByTheBlackCellGrid) {
    CTarnbrookDoc doc;
    area(doc, 2, 2, 400.0, 0, 0);
    const auto passes = gridPasses(doc, 1000, 1000, true);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].pen, GridPen::Lod13);
    EXPECT_EQ(passes[1].pen, GridPen::Cell);
    // Dotted every 12.5 pixels (cut to whole pixels), solid every 400; x = 0 is never drawn, and
    // the lines end at the east edge of the loaded area.
    const std::set<int> dotted = verticalXs(passes[0]);
    EXPECT_EQ(dotted.size(), 64u);
    EXPECT_EQ(*dotted.begin(), 12);
    EXPECT_TRUE(dotted.count(25) && dotted.count(37) && dotted.count(800));
    EXPECT_EQ(*dotted.rbegin(), 800);
    EXPECT_EQ(verticalXs(passes[1]), (std::set<int>{400, 800}));
    // Vertical lines span the loaded rows only.
    EXPECT_EQ(passes[1].lines.front().y1, 0);
    EXPECT_EQ(passes[1].lines.front().y2, 800);
}

TEST(GridLines, PlainGridIsOnePassOfLightLines) {
    CTarnbrookDoc doc;
    area(doc, 2, 2, 400.0, 0, 0);
    const auto passes = gridPasses(doc, 1000, 1000, false);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].pen, GridPen::Light);
    EXPECT_EQ(verticalXs(passes[0]), (std::set<int>{400, 800}));

    // At 384 pixels or less a cell gets no LOD13 lines even when they are asked for.
    area(doc, 2, 2, 384.0, 0, 0);
    const auto small = gridPasses(doc, 1000, 1000, true);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].pen, GridPen::Light);
}

TEST(GridLines, SpacingDoublesUntilLinesAreEightPixelsApart) {
    CTarnbrookDoc doc;
    area(doc, 40, 10, 2.5, 0, 0); // 2.5 pixels a cell: every 4th cell, 10 pixels apart
    const auto passes = gridPasses(doc, 1000, 1000, true);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(verticalXs(passes[0]), (std::set<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(GridLines, LinesStayWithinTheSurfaceAndTheLoadedArea) {
    CTarnbrookDoc doc;
    // The area starts 1.5 cells left of the surface and reaches past its right edge.
    area(doc, 10, 1, 100.0, -12288, 8192);
    const auto passes = gridPasses(doc, 300, 300, false);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(verticalXs(passes[0]), (std::set<int>{50, 150, 250}));
    for (const GridLine& l : passes[0].lines) {
        if (l.x1 == l.x2) {
            EXPECT_EQ(l.y1, 100); // from the area's top
            EXPECT_EQ(l.y2, 200); // to its bottom, one row down
        } else {
            EXPECT_EQ(l.x1, 0);
            EXPECT_EQ(l.x2, 300);
        }
    }
}

} // namespace
} // namespace tarnbrook
