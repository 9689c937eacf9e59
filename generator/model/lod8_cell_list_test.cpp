/*
 * Tests the LOD8 cell list on small stores filled point by point: the doubling of the first cell
 * in entries 0 and 1, the sorting of the distinct cells, the stop at kEntries, the decoding of
 * every column and restoring saved values.
 */
#include "generator/model/lod8_cell_list.h"

#include "generator/model/map_point_store.h"
#include "generator/model/terrain_grid.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// A point in the middle of LOD8 cell (n8x, n8y).
void addPointIn(MapPointStore& s, int n8x, int n8y) {
    // The point sits in the middle of its cell so that it cannot tip into a neighbour; the asserts
    // check that it landed in the cell the test names.
    const double lon = -180 + (n8x + 0.5) * kLod8Width;
    const double lat = 90 - (n8y + 0.5) * kLod8Height;
    ASSERT_TRUE(s.appendPoint(lon, lat, 5));
    ASSERT_EQ(s.n8x[s.lastIndex], n8x);
    ASSERT_EQ(s.n8y[s.lastIndex], n8y);
}

void addSeparator(MapPointStore& s) {
    ASSERT_TRUE(s.appendSeparator(11000, 5));
}

TEST(Lod8CellList, OneCellFillsEntriesZeroAndOne) {
    MapPointStore s(100);
    for (int i = 0; i < 3; ++i)
        addPointIn(s, 405, 127);
    addSeparator(s);
    Lod8CellList list;
    list.build(s);
    EXPECT_EQ(list.count(), 2);
    EXPECT_DOUBLE_EQ(list.entry(0), 127.405);
    EXPECT_DOUBLE_EQ(list.entry(1), 127.405);
    EXPECT_EQ(list.entry(2), -1);
    const auto boxes = list.boxTexts();
    EXPECT_EQ(boxes[0], " 405,  127");
    for (int k = 1; k < 20; ++k)
        EXPECT_EQ(boxes[k], "") << k;
    EXPECT_EQ(list.cellsForWriters(), (std::vector<Lod8Cell>{{405, 127}}));
}

TEST(Lod8CellList, ALonePointShowsNoCell) {
    // The search skips entry 0, so a cell is only listed from its second point on.
    MapPointStore s(100);
    addPointIn(s, 10, 20);
    addSeparator(s);
    Lod8CellList list;
    list.build(s);
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(list.cellsForWriters().empty());
    EXPECT_EQ(list.boxTexts()[0], "");
}

TEST(Lod8CellList, DistinctCellsSortedByRowThenColumn) {
    MapPointStore s(100);
    // Traced: the first two points fill entries 0 and 1 with 127.406; 128.405, 127.405 and 128.009
    // take entries 2 to 4; the repeats of 127.406 and 128.405 are found and skipped. Sorting
    // entries 1 to 4 gives the writers' order, while entry 0 keeps 127.406.
    const int cells[][2] = {{406, 127}, {406, 127}, {405, 128}, {405, 127}, {406, 127}, {9, 128}, {405, 128}};
    for (const auto& c : cells)
        addPointIn(s, c[0], c[1]);
    addSeparator(s);
    // Unlike a store's first point, this lone point is listed: the search range already covers
    // entries 1 to 4 when it arrives, so 300.000 takes entry 5.
    addPointIn(s, 0, 300);
    addSeparator(s);
    Lod8CellList list;
    list.build(s);
    // Entry 0 keeps the first cell found; entry 1 repeats it before sorting.
    EXPECT_EQ(list.count(), 6);
    EXPECT_DOUBLE_EQ(list.entry(0), 127.406);
    EXPECT_EQ(list.cellsForWriters(),
              (std::vector<Lod8Cell>{{405, 127}, {406, 127}, {9, 128}, {405, 128}, {0, 300}}));
    const auto boxes = list.boxTexts();
    EXPECT_EQ(boxes[0], " 405,  127");
    // Box k shows entry k + 1: box 2 is the sorted entry 3, 128.009, and box 5 reads the unused
    // entry 6.
    EXPECT_EQ(boxes[2], " 9,  128");
    EXPECT_EQ(boxes[4], " 0,  300");
    EXPECT_EQ(boxes[5], "");
}

TEST(Lod8CellList, MoreCellsThanEntriesStopsAtTheEnd) {
    MapPointStore s(3000);
    // Each cell gets two points so that it passes the repeat check. Cells 0 to 999 fill entries 1
    // to 1000 and the rest are dropped; cell 999 is column 999 % 768 = 231 in row 50 + 999 / 768 =
    // 51, the largest value, so it sorts last.
    for (int c = 0; c < 1100; ++c) {
        addPointIn(s, c % 768, 50 + c / 768);
        addPointIn(s, c % 768, 50 + c / 768);
    }
    Lod8CellList list;
    list.build(s);
    EXPECT_EQ(list.count(), Lod8CellList::kEntries);
    EXPECT_TRUE(list.overflowed());
    EXPECT_EQ(list.cellsForWriters().size(), 1000u);
    EXPECT_EQ(list.cellsForWriters().back(), (Lod8Cell{231, 51}));

    MapPointStore small(100);
    addPointIn(small, 1, 1);
    // build() begins with clear(), which resets the flag left by the earlier overflow.
    list.build(small);
    EXPECT_FALSE(list.overflowed());
}

TEST(Lod8CellList, DecodingRecoversEveryColumn) {
    // n8x / 1000 is not exact in binary; without the small addition most columns decode one low.
    for (int n8y : {0, 127, 352, 511})
        for (int n8x = 0; n8x < 768; ++n8x) {
            const double v = n8y + n8x / 1000.0;
            ASSERT_EQ(Lod8CellList::decodeForDisplay(v), (Lod8Cell{n8x, n8y})) << n8x << "," << n8y;
            ASSERT_EQ(Lod8CellList::decodeForWriters(v), (Lod8Cell{n8x, n8y})) << n8x << "," << n8y;
        }
}

TEST(Lod8CellList, RestoreKeepsWhatAMapFileHeld) {
    Lod8CellList list;
    list.restore({127.405, 127.405, 128.002}, 3);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.entry(3), -1);
    EXPECT_EQ(list.cellsForWriters(), (std::vector<Lod8Cell>{{405, 127}, {2, 128}}));
    list.restore(std::vector<double>(1200, 1.0), 1200);
    EXPECT_EQ(list.count(), Lod8CellList::kEntries);
}

} // namespace
} // namespace varnock
