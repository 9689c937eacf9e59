/*
 * Tests assemblePieces on hand-built pieces: how they are joined, numbered and listed, how copies
 * are counted and how a runaway loop ends. It also tests assembleCell, piecePoints and
 * polygonAttributes on a cell produced by analyseLod13.
 */
#include "generator/tracing/polygon_assembly.h"

#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_test_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

using namespace lod13_test;

// Builds a piece from its entry and exit angles only. A piece with an angle gets the border entry
// (128, 1); kNoAngle leaves the entry empty, which isIslandInside needs for islands inside.
Piece piece(double entryAngle, double exitAngle, int type = kLake) {
    Piece p;
    p.entryAngle = entryAngle;
    p.exitAngle = exitAngle;
    // Pieces without border points have an empty entry slot.
    p.entry = entryAngle == kNoAngle ? CellPoint{} : CellPoint{128, 1};
    p.type = type;
    return p;
}

// The fields of a CellPolygon the cases check.
struct Expected {
    std::vector<int> pieces;
    int number;
    bool island;
    bool waterSquareFirst;
};

TEST(PolygonAssembly, JoinsPiecesAroundTheBorderAndListsThePolygonsInWritingOrder) {
    // Each case lists pieces by index and the polygons expected in writing order.
    const struct {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<Expected> polygons;
    } cases[] = {
        {"two pieces closing each other",
         {piece(280, 80), piece(100, 260)},
         {{{0, 1}, 1, false, false}}},
        {"a piece without border points stands alone",
         {piece(kNoAngle, kNoAngle), piece(280, 80), piece(100, 260)},
         {{{1, 2}, 1, false, false}, {{0}, 0, false, false}}},
        {"the nearest angle is another piece's exit: no successor",
         {piece(10, 80), piece(200, 90)},
         {{{0}, 0, false, false}, {{1}, 0, false, false}}},
        {"two polygons",
         {piece(70, 10), piece(20, 60), piece(170, 100), piece(110, 160)},
         {{{0, 1}, 1, false, false}, {{2, 3}, 2, false, false}}},
        {"an island in a cell the lake crosses",
         {piece(kNoAngle, kNoAngle, kIsland), piece(280, 80), piece(100, 260)},
         {{{1, 2}, 1, false, false}, {{0}, 0, true, false}}},
        {"islands alone: the water square comes before the first",
         {piece(kNoAngle, kNoAngle, kIsland), piece(kNoAngle, kNoAngle, kIsland)},
         {{{0}, 0, true, true}, {{1}, 0, true, false}}},
    };
    for (const auto& c : cases) {
        const CellAssembly cell = assemblePieces(c.pieces);
        EXPECT_FALSE(cell.cullError) << c.name;
        // The ASSERT returns from the whole test, so later cases do not run once one has the wrong
        // polygon count; this keeps the indexing below in range.
        ASSERT_EQ(cell.polygons.size(), c.polygons.size()) << c.name;
        for (std::size_t k = 0; k < c.polygons.size(); ++k) {
            EXPECT_EQ(cell.polygons[k].pieces, c.polygons[k].pieces) << c.name << " polygon " << k;
            EXPECT_EQ(cell.polygons[k].number, c.polygons[k].number) << c.name << " polygon " << k;
            EXPECT_EQ(cell.polygons[k].island, c.polygons[k].island) << c.name << " polygon " << k;
            EXPECT_EQ(cell.polygons[k].waterSquareFirst, c.polygons[k].waterSquareFirst) << c.name << " polygon " << k;
        }
    }
}

// Piece 0 is copied (counter 2) and joins piece 1 (counter 3), whose successor is 0 again. Piece 1
// is then numbered, so it is not copied a second time.
TEST(PolygonAssembly, CountsEveryCopiedPiece) {
    const CellAssembly cell = assemblePieces({piece(280, 80), piece(100, 260)});
    EXPECT_EQ(cell.outputList, (std::vector<int>{0, 1}));
    EXPECT_EQ(cell.cullCounter, 3);
}

TEST(PolygonAssembly, AbandonsTheCellAfter99999Steps) {
    // 0 leads to 1, 1 to 2 and 2 back to 1: the start never comes back.
    const CellAssembly cell = assemblePieces({piece(300, 204), piece(205, 100), piece(150, 205)});
    EXPECT_TRUE(cell.cullError);
    // 1 + 99999 copies; listPolygons is never reached, so no polygons are listed.
    EXPECT_EQ(cell.cullCounter, 100000);
    EXPECT_TRUE(cell.polygons.empty());
}

TEST(PolygonAssembly, AssemblesAnAnalysedCell) {
    TestStore t;
    t.outline(kIsland, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}}, 5);
    // The road lies in the same cell as the island outline.
    t.outline(kRoad, {{0, 0, 30, 30}, {1, 0, 30, 30}}, 0, true);
    RecordingReporter r;
    analyseLod13(t.store, fixtureTable(), LineType{}, Lod13Options{}, r);
    // Setting readInCount to lastIndex makes every entry count as read in, so polygonAttributes
    // parses the record instead of taking type directly.
    t.store.readInCount = t.store.lastIndex;

    const int head = groupIn(t.store, 0, 0);
    const KindContext kinds{fixtureTable(), LineType{}, t.store.readInCount};
    const CellAssembly cell = assembleCell(t.store, kinds, head);
    // The road shares the cell but is no piece of the mask.
    ASSERT_EQ(cell.pieces.size(), 1u);
    ASSERT_EQ(cell.polygons.size(), 1u);
    EXPECT_TRUE(cell.polygons[0].island);
    EXPECT_TRUE(cell.polygons[0].waterSquareFirst);
    // Only the three island points are returned; the head entry itself holds none.
    EXPECT_EQ(piecePoints(t.store, cell.pieces[0]), (std::vector<int>{head + 1, head + 2, head + 3}));

    LineType current;
    const PolygonAttributes a = polygonAttributes(t.store, fixtureTable(), current, cell.pieces[0]);
    EXPECT_EQ(a.colour, kIsland);
    // The 5 given to the island outline comes back as the polygon's height.
    EXPECT_EQ(a.height, 5);
    EXPECT_EQ(current.comments, "default island") << "the record was parsed into the current line type";
}

} // namespace
} // namespace varnock
