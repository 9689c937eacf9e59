/*
 * Checks WaterTest and the bridge scan on kCrossing, a lake outline crossed from top to bottom by
 * a road. The Bridges fixture holds the editor, a tracing table, a scripted random draw of 0.95, a
 * scripted clock from 10.0 to 12.5 and a recording reporter. Its column(x) spells out one column
 * of the bitmap, giving a letter to each index the tests expect and '?' to any other.
 */
#include "generator/editor/bridge_scan.h"

#include "generator/editor/editor_test_bitmap.h"
#include "generator/editor/shore_water.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// A lake crossed by a road from the top down.
const std::vector<std::string> kCrossing{
    ".......R........", ".......R........", ".......R........", "...LLLLRLLLL....", "..L....R....L...",
    "..L....R....L...", "..L....R....L...", "..L....R....L...", "..L....R....L...", "...LLLLRLLLL....",
    ".......R........", ".......R........", "................", "................"};

TEST(WaterTest, CountsShorelineCrossingsToTheLeft) {
    const EditorBitmap b = test::editorBitmapOf(kCrossing);
    const LineTypeTable table = test::tracingTable();
    const ShoreIndexes shore = shoreIndexes(table);
    // Indexes 10 and 11 count as shoreline in the tracing table, but the road's index 20 does not.
    EXPECT_TRUE(shore[10]);
    EXPECT_TRUE(shore[11]);
    EXPECT_FALSE(shore[20]);
    const WaterTest water(b, shore);
    struct Case {
        const char* name;
        Pixel p;
        bool inWater;
    };
    // A pixel on the top shoreline itself counts as out of the water, as does every pixel outside
    // the outline.
    const Case cases[] = {
        {"inside the lake", {5, 6}, true},
        {"right of the lake", {14, 6}, false},
        {"on the top shoreline, which runs along the row", {7, 3}, false},
        {"left of the lake", {1, 6}, false},
        {"above the lake", {7, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(water.inWater(c.p), c.inWater);
    }
}

struct Bridges {
    explicit Bridges(const std::vector<std::string>& rows) { editor.bitmap = test::editorBitmapOf(rows); }

    bool scan(BridgeScanMode mode, BridgeTypeRange range = {}) {
        return scanBridges(editor, table, range, mode, random, clock, reporter);
    }
    std::string column(int x) const {
        std::string out;
        for (int y = 0; y < editor.bitmap.height(); ++y) {
            const int v = editor.bitmap.at(x, y);
            // 20 is the road, 253 a node, 21 a stream, 12 the last bridge index, and 10 the lake
            // outline.
            out += v == 20    ? 'R'
                   : v == 253 ? 'N'
                   : v == 0   ? '.'
                   : v == 21  ? 'S'
                   : v == 12  ? 'b'
                   : v == 10  ? 'L'
                              : '?';
        }
        return out;
    }

    EditorState editor;
    LineTypeTable table = test::tracingTable();
    // A draw of 0.95 sends every traced line to the last of the ten bridge indexes.
    ScriptedRandomSource random{{0.95}};
    // The clock readings are 2.5 seconds apart, which is the read time the status line reports.
    ScriptedClock clock{10.0, 12.5};
    RecordingReporter reporter;
};

TEST(BridgeScan, ListsACrossingOnceAndChangesNothing) {
    Bridges b(kCrossing);
    EXPECT_TRUE(b.scan(BridgeScanMode::List));
    // The road enters the lake once, at (7, 4), so only one crossing is listed.
    EXPECT_EQ(b.reporter.diagnostics, (std::vector<std::string>{" Bridge found at  7,  4"}));
    EXPECT_EQ(b.reporter.lastStatus(), " Bridges completed. Read time: 2.5 seconds");
    EXPECT_EQ(test::rowsOf(b.editor.bitmap), kCrossing);
}

TEST(BridgeScan, MakesNodesOnBothBanksAndABridgeBetween) {
    Bridges b(kCrossing);
    EXPECT_TRUE(b.scan(BridgeScanMode::Make, {5, 14}));
    EXPECT_EQ(b.reporter.diagnostics, (std::vector<std::string>{" Bridge added at  7,  4"}));
    // The random draw 0.95 picks the last of the ten bridge indexes: 1 to 9 and then 12, as 10
    // and 11 are taken; it carries the upper bridge type.
    EXPECT_EQ(b.column(7), "RRRNbbbbbNRR..");
    EXPECT_EQ(b.table.records[1], "1050, water, vtp, 32, 0,  5, 7, 0, 0,   auto bridge");
    EXPECT_EQ(b.table.records[12], "1050, water, vtp, 32, 0,  14, 7, 0, 0,   auto bridge");
    // Every changed pixel was recorded first, so UNDO brings back the original rows.
    undo(b.editor.undo, b.editor.bitmap);
    EXPECT_EQ(test::rowsOf(b.editor.bitmap), kCrossing);
}

TEST(BridgeScan, RoadsEndingInALakeAndStreamsThroughOne) {
    std::vector<std::string> rows = kCrossing;
    // The road now ends in the lake at row 6, and (7, 9) becomes shoreline so that the lake stays
    // closed.
    for (std::size_t y = 7; y <= 11; ++y)
        rows[y][7] = y == 9 ? 'L' : '.';
    for (std::size_t y = 0; y <= 11; ++y)
        rows[y][10] = 'S'; // a stream from the top through the lake
    Bridges b(rows);
    // Record 21 becomes a stream line type, so the S pixels count as a stream.
    b.table.records[21] = "1024, water, vtp, 20, 0, 3, 8, 0, 0, stream";
    EXPECT_TRUE(b.scan(BridgeScanMode::Make, {5, 14}));
    EXPECT_EQ(b.column(7), "RRRNbbb..L....") << "a bank node, then bridge pixels to the end";
    EXPECT_EQ(b.column(10), "SSSS.....SSS..") << "the stream loses its pixels in the water";
    // The stream's crossing is not listed, so the road's crossing is the only diagnostic.
    EXPECT_EQ(b.reporter.diagnostics, (std::vector<std::string>{" Bridge added at  7,  4"}));
}

TEST(BridgeScan, NextGoesThroughTheListedCrossings) {
    std::vector<std::string> rows = kCrossing;
    for (std::size_t y = 0; y <= 11; ++y)
        rows[y][9] = 'S'; // a second road beside the first
    Bridges b(rows);
    RecordingReporter reporter;
    EXPECT_FALSE(nextBridge(b.editor, 10, reporter)) << "nothing listed yet";
    ASSERT_TRUE(b.scan(BridgeScanMode::List));
    ASSERT_EQ(b.editor.bridges.listed.size(), 2u);
    const auto first = nextBridge(b.editor, 10, reporter);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->line, " Bridge found at  7,  4");
    // The offsets move by the pixel times the pixel size: 7 × 10 = 70 and 4 × 10 = 40.
    EXPECT_EQ(first->view, (BitmapPlacement{8100 - 70, 2675 - 40, 10}));
    EXPECT_EQ(reporter.lastStatus(), "7  4  773  774");
    EXPECT_EQ(nextBridge(b.editor, 10, reporter)->line, " Bridge found at  9,  4");
    EXPECT_EQ(nextBridge(b.editor, 10, reporter)->line, " Bridge found at  7,  4") << "round again";
}

TEST(BridgeScan, ALowerBoundOfZeroCutsTheLineOverTheWater) {
    Bridges b(kCrossing);
    EXPECT_TRUE(b.scan(BridgeScanMode::Make));
    EXPECT_EQ(b.column(7), "RRRN.....NRR..");
    // With a lower bound of 0, bridgeIndexes writes no record.
    EXPECT_EQ(b.table.records[1], "") << "no bridge index is made";
}

TEST(BridgeScan, MakeModeNeedsTenFreeIndexes) {
    Bridges b(kCrossing);
    // Every empty record from 1 to 249 is filled, which leaves too few free indexes for ten bridge
    // records.
    for (int k = 1; k <= 249; ++k)
        if (isEmptyRecord(b.table.records[static_cast<std::size_t>(k)]))
            b.table.records[static_cast<std::size_t>(k)] = "1050, water, vtp, 35, 0, 3, 8, 0, 0, taken";
    // The scan gives up before touching the bitmap.
    EXPECT_FALSE(b.scan(BridgeScanMode::Make, {5, 14}));
    EXPECT_EQ(b.reporter.lastStatus(), "  All available colour indexes are used!");
    EXPECT_EQ(test::rowsOf(b.editor.bitmap), kCrossing);
    EXPECT_TRUE(b.scan(BridgeScanMode::List, {5, 14})) << "listing writes no index";
}

} // namespace
} // namespace varnock
