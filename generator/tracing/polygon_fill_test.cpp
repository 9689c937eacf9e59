#include "generator/tracing/polygon_fill.h"

#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_test_store.h"
#include "generator/model/reporter.h"
#include "generator/model/terrain_grid.h"
#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

using namespace lod13_test;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::vector<CellPointSpec> rectangleLake(int dx, int columns, int rows) {
    // One point in each corner cell and in each cell of the west and east sides, clockwise.
    std::vector<CellPointSpec> p{{dx, 0}, {dx + columns - 1, 0}};
    for (int y = 1; y < rows; ++y)
        p.push_back({dx + columns - 1, y});
    p.push_back({dx, rows - 1});
    for (int y = rows - 2; y >= 1; --y)
        p.push_back({dx, y});
    return p;
}

// Read-in: trace, analyse, then the read-in count.
void readIn(MapPointStore& s) {
    RecordingReporter r;
    analyseLod13(s, fixtureTable(), LineType{}, Lod13Options{}, r);
    s.readInCount = s.lastIndex;
}

struct Square {
    int px, py, type;
};

std::vector<Square> squaresAfter(const MapPointStore& s, int from) {
    std::vector<Square> squares;
    for (int i = from + 1; i + 3 <= s.lastIndex; i += 4) {
        EXPECT_EQ(pointAt(s, i), std::make_pair(1, 1));
        EXPECT_EQ(pointAt(s, i + 1), std::make_pair(255, 1));
        EXPECT_EQ(pointAt(s, i + 2), std::make_pair(255, 255));
        EXPECT_EQ(pointAt(s, i + 3), std::make_pair(1, 255));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.grp13[at(i + k)], s.grp13[at(i - 1)] + 1) << "a new group for each square";
            EXPECT_EQ(s.tag[at(i + k)], 1.0) << "a chain of its own";
            EXPECT_EQ(s.px[at(i + k)], s.px[at(i)]);
        }
        EXPECT_EQ(s.n8x[at(i)] * 32 + s.n13x[at(i)], s.px[at(i)]);
        EXPECT_EQ(s.n8y[at(i)] * 32 + s.n13y[at(i)], s.py[at(i)]);
        squares.push_back({s.px[at(i)] - kPx, s.py[at(i)] - kPy, s.type[at(i)]});
    }
    return squares;
}

TEST(PolygonFill, PutsOneWaterSquareIntoEveryCellTheLakeCovers) {
    const struct {
        const char* name;
        std::vector<std::vector<CellPointSpec>> lakes;
        std::vector<std::pair<int, int>> cells; // in the order they are added
    } cases[] = {
        {"one lake over 4 x 4 cells", {rectangleLake(0, 4, 4)}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        // Further apart than a grid of 4001 cells could hold.
        {"two lakes 5000 cells apart",
         {rectangleLake(0, 3, 3), rectangleLake(5000, 3, 3)},
         {{1, 1}, {5001, 1}}},
    };
    for (const auto& c : cases) {
        TestStore t;
        for (const auto& lake : c.lakes)
            t.outline(kLake, lake, 7);
        readIn(t.store);
        const int before = t.store.lastIndex;
        RecordingReporter r;
        ASSERT_TRUE(polygonFill(t.store, fixtureTable(), LineType{}, r)) << c.name;
        EXPECT_EQ(t.store.lastIndex, before + 4 * static_cast<int>(c.cells.size())) << c.name;
        const std::vector<Square> squares = squaresAfter(t.store, before);
        for (std::size_t k = 0; k < squares.size() && k < c.cells.size(); ++k) {
            EXPECT_EQ(std::make_pair(squares[k].px, squares[k].py), c.cells[k]) << c.name;
            EXPECT_EQ(squares[k].type, 7) << "the water's elevation";
        }
        EXPECT_TRUE(r.statuses.empty());
    }
}

TEST(PolygonFill, AnOutlineThatNeverClosedFloodsNoRow) {
    // An outline that runs north through rows 0 to 3 of column 0 and ends there at a fatal break:
    // the water on its right (east) has nothing to end it in its own rows.
    const std::vector<CellPointSpec> open{{0, 3}, {0, 2}, {0, 1}, {0, 0}};
    const struct {
        const char* name;
        int lakeRow;    // the top row of a 3 x 4 lake in columns 10 to 12
        bool knownOpen; // read-in says the outline ended at a fatal break
    } cases[] = {
        // The next cells east in its rows hold the lake's west shore: land on their west side.
        {"lake shore to the east", 0, true},
        {"lake shore to the east, not known open", 0, false},
        // Nothing east of it in its rows.
        {"nothing to the east", 5, true},
    };
    for (const auto& c : cases) {
        TestStore t;
        t.outline(kLake, open, 7);
        std::vector<CellPointSpec> lake = rectangleLake(10, 3, 4);
        for (CellPointSpec& p : lake)
            p.dy += c.lakeRow;
        t.outline(kLake, lake, 7);
        if (c.knownOpen)
            t.store.openOutlines = {1};
        readIn(t.store);
        const int before = t.store.lastIndex;
        RecordingReporter r;
        ASSERT_TRUE(polygonFill(t.store, fixtureTable(), LineType{}, r)) << c.name;
        std::vector<std::pair<int, int>> cells;
        for (const Square& q : squaresAfter(t.store, before))
            cells.emplace_back(q.px, q.py);
        // Only the lake's own inner cells.
        const std::vector<std::pair<int, int>> expected{{11, c.lakeRow + 1}, {11, c.lakeRow + 2}};
        EXPECT_EQ(cells, expected) << c.name;
    }
}

// Knowing the water and land of the bitmap, every cell without an outline is decided at its
// centre: the open outline and the lake's fill values say nothing, and water with no outline in
// its rows is filled too.
TEST(PolygonFill, KnowingTheBitmapsWaterDecidesEveryEmptyCellAtItsCentre) {
    TestStore t;
    t.outline(kLake, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}, 7);
    t.outline(kLake, rectangleLake(10, 3, 4), 7);
    t.store.openOutlines = {1};
    readIn(t.store);
    // Five pixels per cell: pixel (5 k + 2, 5 j + 2) lies at the centre of cell (k - 2, j - 2).
    // The bitmap is water inside an outline drawn between the cell centres, whose inside holds
    // the centres of cells 2 to 6 in rows -1 to 5; land elsewhere, the lake of the store included.
    const int w = 85;
    const int h = 50;
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int x = 19; x <= 44; ++x)
        rows[4][static_cast<std::size_t>(x)] = rows[39][static_cast<std::size_t>(x)] = 'L';
    for (int y = 4; y <= 39; ++y)
        rows[static_cast<std::size_t>(y)][19] = rows[static_cast<std::size_t>(y)][44] = 'L';
    std::array<bool, 256> outline{};
    outline[10] = true;
    const WaterSides sides = WaterSides::compute(test::gridOf(test::drawBitmap(rows)), outline, {}, false);
    constexpr double kCellWidth = 360.0 / 768 / 32;
    constexpr double kCellHeight = 180.0 / 512 / 32;
    const LonLat firstCentre = positionOfCells(kPx - 2, kPy - 2, 128, 128);
    const BitmapFrame frame{firstCentre.latitude - ((h - 1) / 2.0 - 2) * kCellHeight / 5,
                            firstCentre.longitude + ((w - 1) / 2.0 - 2) * kCellWidth / 5, (w - 1) * kCellWidth / 5,
                            (h - 1) * kCellHeight / 5, w, h};
    const FillSides fillSides{sides, frame};

    const int before = t.store.lastIndex;
    RecordingReporter r;
    ASSERT_TRUE(polygonFill(t.store, fixtureTable(), LineType{}, r, &fillSides));
    std::vector<std::pair<int, int>> cells;
    for (const Square& q : squaresAfter(t.store, before))
        cells.emplace_back(q.px, q.py);
    std::vector<std::pair<int, int>> expected;
    for (int dy = -1; dy <= 5; ++dy)
        for (int dx = 2; dx <= 6; ++dx)
            expected.emplace_back(dx, dy);
    EXPECT_EQ(cells, expected);
}

TEST(Lod13Analysis, AnOutlineLeftOpenIsNotJoinedEndToEnd) {
    for (const bool knownOpen : {false, true}) {
        TestStore t;
        t.outline(kLake, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}, 7);
        if (knownOpen)
            t.store.openOutlines = {1};
        readIn(t.store);
        const int first = groupIn(t.store, 0, 3);
        const int last = groupIn(t.store, 0, 0);
        ASSERT_GT(first, 0);
        ASSERT_GT(last, 0);
        // Left open: the first point keeps its place and the two ends get no border points.
        EXPECT_EQ(first < last, knownOpen);
        if (knownOpen) {
            EXPECT_EQ(pointAt(t.store, first), std::make_pair(0, 0)) << "no entry point";
            EXPECT_EQ(pointAt(t.store, last + 2), std::make_pair(0, 0)) << "no exit point";
        }
    }
}

TEST(PolygonFill, RefusesOrStopsWhenTheStoreIsFull) {
    const std::string message = "**** INSUFFICIENT MEMORY **** - increase memory setting on TOOLS panel";
    // The analysed 4 x 4 lake ends at entry 69 (8 points, 9 groups).
    {
        TestStore t(10068);
        t.outline(kLake, rectangleLake(0, 4, 4), 7);
        readIn(t.store);
        ASSERT_EQ(t.store.lastIndex, 69);
        RecordingReporter r;
        EXPECT_FALSE(polygonFill(t.store, fixtureTable(), LineType{}, r));
        EXPECT_EQ(r.lastStatus(), message);
        EXPECT_EQ(t.store.lastIndex, 69) << "nothing added";
    }
    {
        // 2600 squares in the middle row need 10400 entries; 10000 are free.
        TestStore t(55 + 10000);
        t.outline(kLake, rectangleLake(0, 2602, 3), 7);
        readIn(t.store);
        ASSERT_EQ(t.store.lastIndex, 55);
        RecordingReporter r;
        EXPECT_FALSE(polygonFill(t.store, fixtureTable(), LineType{}, r));
        EXPECT_EQ(r.lastStatus(), message);
        EXPECT_EQ(t.store.lastIndex, t.store.capacity()) << "2500 whole squares, then the stop";
    }
}

} // namespace
} // namespace varnock
