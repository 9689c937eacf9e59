/*
 * Tests CLEAR and the grid scan with tiny grids and a RecordingReporter that keeps what each call
 * printed, listed and showed.
 */
#include "generator/linetypes/unused_line_types.h"

#include "generator/model/pixel_grid.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(ClearUnusedLineTypes, KeepsOnlyIndexesFoundInTheGrid) {
    PixelGrid grid(4, 3);
    grid.set(0, 0, 7);
    grid.set(3, 2, 250);
    grid.set(2, 1, 11005); // a traced polygon mark, not a colour index
    // The scan reads only x below 4 and y below 3, so this 9 is never seen and record 9 is
    // cleared.
    grid.set(4, 3, 9);     // the spare corner is not part of the bitmap
    LineTypeTable table;
    for (int k = 0; k < LineTypeTable::kRows; ++k)
        table.records[k] = "1045, water, both, 1, 1, 1, 1, 1, 1, index " + std::to_string(k);

    RecordingReporter reporter;
    clearUnusedLineTypes(table, grid, reporter);

    for (int k : {0, 1, 9, 100, 249, 255})
        EXPECT_EQ(table.records[k], "") << k;
    for (int k : {7, 250, 251, 252, 253, 254, 256, 300})
        EXPECT_NE(table.records[k], "") << k;
    // Listed before records 0 and 255 are emptied, then an empty line.
    ASSERT_EQ(reporter.diagnostics.size(), 2u + 6u + 45u + 1u);
    // The list holds rows 0 and 7, rows 250 to 255, and rows 256 to 300, followed by the empty
    // line.
    EXPECT_EQ(reporter.diagnostics[0], " Index  0---> 1045, water, both, 1, 1, 1, 1, 1, 1, index 0");
    EXPECT_EQ(reporter.diagnostics[1], " Index  7---> 1045, water, both, 1, 1, 1, 1, 1, 1, index 7");
    EXPECT_EQ(reporter.diagnostics.back(), "");
    EXPECT_EQ(reporter.printed.front(), "            Scanning line  0");
    EXPECT_EQ(reporter.printed.back(), "      Finished.");
    EXPECT_EQ(reporter.lastStatus(), " Unused settings deleted.");
}

TEST(ColourIndexesInGrid, PrintsProgressEvery500Rows) {
    // 1001 rows give progress lines at rows 0, 500 and 1000, and one event pump per row.
    PixelGrid grid(1, 1001);
    grid.set(0, 1000, 3);
    RecordingReporter reporter;
    const auto found = colourIndexesInGrid(grid, reporter);
    // Pixels that were never set read as 0, so index 0 is found.
    EXPECT_TRUE(found[0]);
    EXPECT_TRUE(found[3]);
    EXPECT_FALSE(found[4]);
    const std::vector<std::string> expected = {
        "            Scanning line  0", "            Scanning line  500", "            Scanning line  1000"};
    EXPECT_EQ(reporter.printed, expected);
    EXPECT_EQ(reporter.pumps, 1001);
}

} // namespace
} // namespace varnock
