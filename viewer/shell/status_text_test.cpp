#include "viewer/shell/status_text.h"

#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

TEST(StatusText, NothingWhileNoMapDataIsLoaded) {
    CTarnbrookDoc doc;
    EXPECT_FALSE(statusTextsAt(doc, 10, 10, true));
    doc.m_navaidSections.emplace_back();
    EXPECT_FALSE(statusTextsAt(doc, 10, 10, true));
}

TEST(StatusText, PointTextsFollowTheTransform) {
    CTarnbrookDoc doc;
    doc.m_lwmSections.emplace_back();
    doc.m_minCellX = doc.m_maxCellX = 382;
    doc.m_minCellY = doc.m_maxCellY = 109;
    doc.m_pixelsPerCell = 256.0;
    doc.m_panX = 0;
    doc.m_panY = 0;
    // 100 pixels in at 256 pixels a cell: 3200 sub-cell units, LOD13 cell 12.
    auto texts = statusTextsAt(doc, 100, 200, true);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->cell, "382 x 109");
    EXPECT_EQ(texts->area, "12 x 25");
    EXPECT_EQ(texts->file, "??947130.BGL");
    EXPECT_EQ(texts->latitude, "N51* 24.30'");
    EXPECT_EQ(texts->longitude, "W0* 45.26'");
    // Panned so the point lies one cell and a bit west and north of the minimum cell.
    doc.m_panX = 9000;
    doc.m_panY = 8192;
    texts = statusTextsAt(doc, 0, 0, false);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->cell, "380 x 108");
    EXPECT_EQ(texts->area, "28 x 0"); // trunc(-9000) >> 8 = -36, and 31 = 28
    EXPECT_EQ(texts->latitude, "52.031250");
}

TEST(StatusText, InfoLabels) {
    EXPECT_EQ(infoLabel(0), "Info:");
    EXPECT_EQ(infoLabel(1), "Altitude:");
    EXPECT_EQ(infoLabel(2), "Landclass:");
    EXPECT_EQ(infoLabel(7), "Confused:");
}

} // namespace
} // namespace tarnbrook
