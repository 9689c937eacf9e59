/*
 * Checks the DEBUG listing on a hand-built 40-entry store: its columns, the polygon line, the
 * repeated header, the replacement of old diagnostics, and the 25-entry steps with their wrap to 0
 * and their skipping of empty slots.
 */
#include "generator/mapfiles/debug_listing.h"

#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Matches the header's columns at 8, 13, 20, 25, 30, 42 and 52.
const std::string kHeader = "Index  n8x  n8y    x13  y13  fill right  type_data grp13";

// Entries 1 to 40 of one LOD8 cell; entries 10 and 11 end polygon 3 of height 7.
MapPointStore listedStore() {
    MapPointStore s(10000);
    s.lastIndex = 40;
    for (int i = 1; i <= 40; ++i) {
        s.n8x[i] = 300;
        s.n8y[i] = 150;
        s.x13[i] = static_cast<std::uint8_t>(i);
        s.y13[i] = 7;
        // i / 7 makes the grp13 column read 0 for entry 3, 1 for entry 10 and 4 for entry 29.
        s.grp13[i] = i / 7;
        s.type[i] = 10;
    }
    s.fill_right[3] = 2.5;
    s.n8x[10] = s.n8x[11] = -1;
    s.n8y[10] = 3;
    s.n8y[11] = 11007;
    s.x13[0] = s.x13[20] = s.x13[21] = 0; // empty slots, as the analysis leaves entry 0
    return s;
}

TEST(DebugListing, ListsTheEntriesInTheirColumns) {
    const MapPointStore s = listedStore();
    const std::vector<std::string> lines = debugListing(s, 5);
    // Entries 0 to 40 (the first is 5 - 25, held at 0), the polygon line, and the header again
    // after 30 entry lines.
    ASSERT_EQ(lines.size(), 1u + 41 + 1 + 2);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[4], " 3     300  150    3    7         2.5    10        0");
    EXPECT_EQ(lines[11], "      Polygon 2 height: 7");
    EXPECT_EQ(lines[12], " 10    -1   3      10   7                10        1");
    EXPECT_EQ(lines[31], " 29    300  150    29   7                10        4");
    EXPECT_EQ(lines[32], "");
    EXPECT_EQ(lines[33], kHeader);
    EXPECT_EQ(lines.back().substr(0, 4), " 40 ");

    // A wide number keeps a blank before the next column.
    MapPointStore wide(200000);
    wide.lastIndex = 123456;
    wide.n8x[123456] = 300;
    wide.grp13[123456] = 1234567;
    EXPECT_EQ(debugListing(wide, 123456 + 25)[1],
              " 123456 300 0      0    0                0         1234567");
}

TEST(DebugListing, ShowsFromTheIndexWithinTheStore) {
    const MapPointStore s = listedStore();
    RecordingReporter r;
    r.diagnostic("old line");
    showDebugListing(s, 35, r);
    EXPECT_EQ(r.diagnostics[0], kHeader);
    EXPECT_EQ(r.diagnostics[1], "      Polygon 2 height: 7") << "from 35 - 25, a polygon's end";
    EXPECT_EQ(r.diagnostics[2].substr(0, 4), " 10 ");
    EXPECT_EQ(r.diagnostics.back().substr(0, 4), " 40 ") << "up to N";
}

TEST(DebugListing, StepsBy25) {
    const MapPointStore s = listedStore();
    EXPECT_EQ(debugStepBack(30), 5);
    EXPECT_EQ(debugStepBack(10), 0);
    EXPECT_EQ(debugStepForward(s, 5), 30);
    EXPECT_EQ(debugStepForward(s, 20), 1) << "past N to 0, then past the empty slot 0";
    EXPECT_EQ(debugStepForward(s, -5), 22) << "20 and 21 are empty slots";
}

} // namespace
} // namespace varnock
