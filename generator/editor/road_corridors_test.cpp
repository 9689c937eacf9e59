/*
 * Tests MAKE ROADS and ROAD EDGES on a 140 x 140 bitmap with two vertical lines, and ADD NODES on
 * a small T junction.
 */
#include "generator/editor/road_corridors.h"

#include "generator/editor/add_nodes.h"
#include "generator/editor/editor_test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Counts of each index along row y.
int countInRow(const EditorBitmap& b, int y, int index) {
    int n = 0;
    for (int x = 0; x < b.width(); ++x)
        n += b.at(x, y) == index ? 1 : 0;
    return n;
}

// The line at x = 20 lies within the 35-pixel margin, so both passes must leave it unchanged.
EditorBitmap roadBitmap() {
    // 140 x 140, a vertical road at x = 70 from y = 40 to 100, and a road too near the left edge.
    std::vector<std::string> rows(140, std::string(140, '.'));
    for (int y = 40; y <= 100; ++y) {
        rows[static_cast<std::size_t>(y)][70] = 'R';
        rows[static_cast<std::size_t>(y)][20] = 'R';
    }
    return test::editorBitmapOf(rows);
}

TEST(Roads, CorridorsAndTheirEdges) {
    EditorBitmap b = roadBitmap();
    RecordingReporter reporter;
    ASSERT_TRUE(makeRoads(b, 30, reporter));
    EXPECT_EQ(reporter.lastStatus(), "  Roads completed.");
    // A half-width of 30 around x = 70 covers x = 40 to 100, which is 61 pixels.
    EXPECT_EQ(countInRow(b, 70, kCorridorIndex), 61) << "a single pixel line becomes 61 pixels wide";
    EXPECT_EQ(b.at(40, 70), kCorridorIndex);
    EXPECT_EQ(b.at(39, 70), 0);
    EXPECT_EQ(b.at(70, 10), kCorridorIndex) << "the corridor reaches 30 pixels past the line's end";
    EXPECT_EQ(b.at(20, 70), 20) << "a line within 35 pixels of the edge is not widened";
    EXPECT_FALSE(b.isGrey(kCorridorIndex));
    EXPECT_EQ(b.palette()[255], (PaletteEntry{255, 255, 254}));

    roadEdges(b, 3, reporter);
    EXPECT_EQ(reporter.lastStatus(), "  Road edges completed.");
    EXPECT_EQ(b.at(70, 70), 0) << "the inside returns to background";
    EXPECT_EQ(countInRow(b, 70, kCorridorIndex), 0);
    // The outline of the corridor at x = 40 and x = 100, thickened by 3 on either side.
    EXPECT_EQ(countInRow(b, 70, kRoadEdgeIndex), 14);
    for (int x = 37; x <= 43; ++x)
        EXPECT_EQ(b.at(x, 70), kRoadEdgeIndex) << x;
    EXPECT_EQ(b.at(36, 70), 0);
    EXPECT_EQ(b.at(44, 70), 0);
}

TEST(Roads, AWidthBeyondTheMarginIsRefused) {
    EditorBitmap b = roadBitmap();
    const std::vector<std::string> before = test::rowsOf(b);
    RecordingReporter reporter;
    // 36 is one past kMaxRoadHalfWidth, so the bitmap and palette entry 255 must stay as they
    // were.
    EXPECT_FALSE(makeRoads(b, 36, reporter));
    EXPECT_EQ(reporter.lastStatus(), "  Road width 36 is too wide - the largest is 35.");
    EXPECT_EQ(test::rowsOf(b), before);
    EXPECT_NE(b.palette()[255], (PaletteEntry{255, 255, 254}));
}

TEST(Roads, AddNodesMarksTheJunctionsOfTheLastReadIn) {
    EditorBitmap b = test::editorBitmapOf({"........", "RRRRRRRR", "...R....", "...R...."});
    RecordingReporter reporter;
    // (20, 20) lies outside the 8 x 4 bitmap, yet the expected count is 2; (3, 1) is where the
    // branch meets the row.
    EXPECT_EQ(addNodes(b, {{3, 1}, {20, 20}}, reporter), 2);
    EXPECT_EQ(b.at(3, 1), 253);
    EXPECT_EQ(reporter.lastStatus(), "   2 node points added.");
    const auto before = test::rowsOf(b);
    // An empty point list must add nothing and leave every pixel as it was.
    EXPECT_EQ(addNodes(b, {}, reporter), 0);
    EXPECT_EQ(reporter.lastStatus(), "   0 node points added.");
    EXPECT_EQ(test::rowsOf(b), before);
}

} // namespace
} // namespace varnock
