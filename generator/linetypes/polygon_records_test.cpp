/*
 * Tests the polygon-record functions on one small store built by smallStore. It holds two polygons
 * behind separator runs, each with a dummy first slot. Its separators carry 255/255 as read-in
 * leaves them, except the run starts 0 and 6, which carry 0/0.
 */
#include "generator/linetypes/polygon_records.h"

#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Separator runs at 0-1, 6-7 and 12; points 2-5 (slot 2 a dummy) of colour 5 and 8-11 of
// colour 6 (slot 8 a dummy).
MapPointStore smallStore() {
    MapPointStore store(15);
    // Entries 0 to 15 are filled, but lastIndex is 12, so scans end at the separator at 12.
    for (int i = 0; i <= 15; ++i) {
        store.n8x[i] = 3;
        store.x13[i] = 50;
        store.y13[i] = 60;
        store.type[i] = i < 6 ? 5 : 6;
    }
    for (int i : {0, 1, 6, 7, 12}) {
        store.n8x[i] = -1;
        store.x13[i] = 255;
        store.y13[i] = 255;
    }
    // The run starts 0 and 6 carry no record row. Entries 2 and 8 have x13 0, making them the
    // dummy slots that nextPolygon skips.
    store.x13[0] = store.y13[0] = 0;
    store.x13[6] = store.y13[6] = 0;
    store.x13[2] = store.y13[2] = 0;
    store.x13[8] = store.y13[8] = 0;
    store.lastIndex = 12;
    store.readInCount = 12;
    return store;
}

TEST(PolygonStartOf, IsTheFirstEntryOfTheSeparatorRunBefore) {
    const MapPointStore store = smallStore();
    struct Case {
        int i, start;
    } cases[] = {{3, 0}, {5, 0}, {9, 6}, {11, 6}, {7, 6}, {-1, 0}, {16, 0}};
    // Entry 7 lies in the run 6-7 and so has start 6. -1 and 16 lie outside the store and answer
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(polygonStartOf(store, c.i), c.start) << c.i;
}

TEST(MarkPolygonStarts, MarksTheNamedStartsUntilThreeEmptyRows) {
    MapPointStore store = smallStore();
    LineTypeTable table;
    table.records[256] = " 6:1050, land, lwm, 1, 1, 1, 1, 1, 1, first";
    table.records[259] = " 0:1050, land, lwm, 1, 1, 1, 1, 1, 1, after two empty rows";
    table.records[260] = " 99:1050, land, lwm, 1, 1, 1, 1, 1, 1, outside the store";
    table.records[261] = "1050, land, lwm, 1, 1, 1, 1, 1, 1, no start entry";
    table.records[265] = " 1:1050, land, lwm, 1, 1, 1, 1, 1, 1, after three empty rows";
    // Rows 257 and 258 are empty but 259 is not, so the pass goes on, and 259 names entry 0. Row
    // 260 names entry 99, outside the store, and row 261 has no prefix; both are skipped. Rows 262
    // to 264 are empty, so row 265 is never read.
    markPolygonStarts(table, store);
    EXPECT_EQ(store.x13[6], 1);
    EXPECT_EQ(store.y13[6], 0);
    EXPECT_EQ(store.x13[0], 1);
    EXPECT_EQ(store.y13[0], 3);
    EXPECT_EQ(store.x13[1], 255); // the pass ended before row 265
    // Entry 9's start 6 now carries 256, and entry 4's start 0 carries 259.
    EXPECT_EQ(lineTypeRow(store, 9), 256);
    EXPECT_EQ(lineTypeRow(store, 4), 259);
}

TEST(LineTypeRow, SeparatorsBeforeTheAnalysisNameNoRecordRow) {
    MapPointStore store = smallStore();
    store.x13[6] = store.y13[6] = 255; // as read-in leaves a separator
    // 255/255 names no row, so entry 9 falls back to its colour index 6.
    EXPECT_EQ(lineTypeRow(store, 9), 6);
    store.x13[6] = 1;
    store.y13[6] = 45; // row 301: past the table
    EXPECT_EQ(lineTypeRow(store, 9), 6);
    store.y13[6] = 44;
    // 1 * 256 + 44 = 300, the last polygon row.
    EXPECT_EQ(lineTypeRow(store, 9), 300);
    EXPECT_EQ(lineTypeRow(store, 99), 0);
}

TEST(WriteRecordIntoTable, ChoosesTheRowByModeAndPolygon) {
    const std::string record = "1050, land, lwm, 1, 1, 1, 1, 1, 1, lake";
    struct Case {
        const char* name;
        bool editor;
        int editorColour;
        int selected;
        int readIn;
        bool polygonRecord; // the second polygon's start carries row 257
        std::optional<int> row;
        std::string stored;
    } cases[] = {
        {"editor", true, 33, 9, 12, true, 33, record},
        {"editor colour outside the table", true, 300, 9, 12, false, std::nullopt, ""},
        {"editor without a colour index: row 0 stays empty", true, 0, 9, 12, false, std::nullopt, ""},
        {"polygon record", false, 0, 9, 12, true, 257, " 6:" + record},
        {"colour index", false, 0, 9, 12, false, 6, record},
        {"past the read-in count", false, 0, 9, 9, false, std::nullopt, ""},
        {"point outside the store", false, 0, 40, 12, false, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        MapPointStore store = smallStore();
        // Start 6 gets 1/1, which is row 257.
        if (c.polygonRecord) {
            store.x13[6] = 1;
            store.y13[6] = 1;
        }
        // The point typed in the INDEX box counts, not the one selected before.
        store.selectedPoint = 3;
        // A readIn of 9 puts point 9 at the count rather than below it, so no colour-index row
        // applies.
        store.readInCount = c.readIn;
        LineTypeTable table;
        EXPECT_EQ(writeRecordIntoTable(table, store, {c.editor, c.editorColour, c.selected}, record), c.row)
            << c.name;
        if (c.row) {
            EXPECT_EQ(table.records[*c.row], c.stored) << c.name;
        }
        // Counts the filled rows to show that exactly one row, or none, was written.
        int written = 0;
        for (const auto& r : table.records)
            written += r.empty() ? 0 : 1;
        EXPECT_EQ(written, c.row ? 1 : 0) << c.name;
    }
}

TEST(NextPolygon, StepsToTheFirstRealPointOfTheNextPolygon) {
    const MapPointStore store = smallStore();
    struct Case {
        int from, to;
    } cases[] = {{0, 3}, {1, 3}, {3, 9}, {5, 9}, {6, 9}, {9, 1}, {12, 1}, {-5, 3}};
    // Entries 0 and 1 are both in the first run, so each steps to 3. From 9 the scan passes
    // separator 12 and wraps to 1; -5 starts at 0.
    for (const auto& c : cases)
        EXPECT_EQ(nextPolygon(store, c.from), c.to) << c.from;
}

} // namespace
} // namespace varnock
