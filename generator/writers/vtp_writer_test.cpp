#include "generator/writers/vtp_writer.h"

#include "generator/writers/vtp_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnock {
namespace {

using namespace vtp_test;

struct Written {
    VtpSource source;
    RecordingReporter reporter;
    LineType current;
};

Written writeCells(MapPointStore& store, const std::vector<Lod8Cell>& cells,
                   const LineTypeTable& table = vtpTable()) {
    Written w;
    VtpWriterInput in{store, table, w.current, cells, {25078, 27753, 23406}};
    w.source = buildVtpSource(in, w.reporter);
    return w;
}

Written writeFixtureCell(VtpStore& s) {
    return writeCells(s.analysed(vtpTable()), {{kCellX, kCellY}});
}

TEST(VtpWriter, RoadsOfThirtyAndTwentyEightPoints) {
    VtpStore s;
    s.add(kRoad, run(3, 4, 10, 100, 30, 8));
    s.add(kLake, {{5, 5, 20, 20}, {5, 5, 200, 20}, {5, 5, 200, 200}});
    s.add(kRoad, run(6, 7, 12, 50, 28, 8));
    const Written w = writeFixtureCell(s);
    expectGolden(w.source.text, "vtp_roads.asm");
    // Progress against the store's VTP point count, 61 (58 road points and one for each group of
    // a separator that is not the lake's): 29 and 27 units for the two segments, a mark for every
    // 0.445 % passed from 0 on: 107 marks up to 29 / 61 and 100 more up to 56 / 61.
    ASSERT_EQ(s.store.vtpPointCount, 61);
    ASSERT_FALSE(w.reporter.printed.empty());
    // The marks go on along the line that announced the writing.
    EXPECT_EQ(w.reporter.printed[0], "Writing VTP.... " + std::string(207, '-'));
}

std::vector<P> withTypes(std::vector<P> points, const std::vector<std::pair<int, int>>& types) {
    for (const auto& [k, type] : types)
        points[static_cast<std::size_t>(k)].type = type;
    return points;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(VtpWriter, NoVtpRunCutsARoadInTwoAndIsLeftOut) {
    VtpStore s;
    // Points 5 to 7 are no-VTP pixels: the road is written as points 0-4 and 8-11.
    s.add(kRoad, withTypes(run(3, 4, 10, 100, 12, 8), {{5, 251}, {6, 251}, {7, 251}}));
    expectGolden(writeFixtureCell(s).source.text, "vtp_no_vtp_gap.asm");
}

TEST(VtpWriter, ClosedShorelinesRepeatTheirFirstTwoPoints) {
    VtpStore s;
    // A lake over four LOD13 cells, clockwise; its seam lies inside the LOD8 cell.
    s.add(kShore, {{4, 4, 100, 150},
                   {4, 4, 200, 100},
                   {5, 4, 50, 100},
                   {5, 4, 150, 200},
                   {5, 5, 150, 50},
                   {5, 5, 50, 150},
                   {4, 5, 200, 150},
                   {4, 5, 100, 50}});
    // A pond wholly inside LOD13 cell (0, 3), on the LOD8 cell's west edge.
    s.add(kShore, {{0, 3, 100, 100}, {0, 3, 150, 100}, {0, 3, 150, 150}, {0, 3, 100, 150}});
    expectGolden(writeFixtureCell(s).source.text, "vtp_shorelines.asm");
}

TEST(VtpWriter, AreaOfATracedRingKeepsEveryVertex) {
    // The tracer keeps no closing point, so the last of these ten points is a real vertex.
    VtpStore s;
    s.add(kArea, {{8, 8, 20, 20},
                  {8, 8, 60, 10},
                  {8, 8, 100, 20},
                  {8, 8, 140, 10},
                  {8, 8, 180, 20},
                  {8, 8, 200, 100},
                  {8, 8, 180, 200},
                  {8, 8, 100, 220},
                  {8, 8, 20, 200},
                  {8, 8, 10, 100}});
    expectGolden(writeFixtureCell(s).source.text, "vtp_area.asm");
}

TEST(VtpWriter, BridgesAreWrittenUpTo1022UnitsAndReportedBeyond) {
    VtpStore s;
    // From LOD13 column 2, x13 10 to column 6, x13 13 the bridge spans 1022 units; to x13 14, 1023.
    s.add(kBridge, {{2, 9, 10, 100}, {4, 9, 10, 100}, {6, 9, 13, 100}});
    s.add(kBridge, {{2, 12, 10, 100}, {4, 12, 10, 100}, {6, 12, 14, 100}});
    // A bridge field of 100 is an ordinary texture: the line is a road.
    s.add(kLowBridge, {{2, 15, 10, 100}, {2, 15, 50, 100}, {2, 15, 90, 100}});
    const Written w = writeFixtureCell(s);
    expectGolden(w.source.text, "vtp_bridges.asm");
    EXPECT_EQ(w.reporter.diagnostics,
              std::vector<std::string>{" Bridge too long at VTP coordinate  4600,  7240"});
}

TEST(VtpWriter, LinesAreCutWhereTheyLeaveTheCell) {
    VtpStore s;
    // A road going east into the next LOD8 cell and back, and a bridge with one end in each.
    s.add(kRoad, {{30, 2, 100, 100},
                  {31, 2, 100, 100},
                  {31, 2, 200, 100},
                  {32, 2, 100, 100},
                  {33, 2, 100, 100},
                  {33, 3, 100, 100},
                  {32, 3, 100, 100},
                  {31, 3, 200, 100},
                  {31, 3, 100, 100},
                  {30, 3, 100, 100}});
    s.add(kBridge, {{31, 6, 100, 100},
                    {31, 6, 150, 100},
                    {31, 6, 200, 100},
                    {32, 6, 50, 100},
                    {32, 6, 100, 100},
                    {32, 6, 150, 100}});
    // A shoreline across the cell edge, clockwise. Its seam lies on the edge, so neither part is
    // closed.
    s.add(kShore, {{31, 9, 100, 50},
                   {31, 9, 200, 50},
                   {32, 9, 50, 50},
                   {32, 9, 150, 50},
                   {32, 10, 150, 200},
                   {32, 10, 50, 200},
                   {31, 10, 200, 200},
                   {31, 10, 100, 200}});
    expectGolden(writeCells(s.analysed(vtpTable()), {{kCellX, kCellY}, {kCellX + 1, kCellY}}).source.text,
                 "vtp_two_cells.asm");
}

TEST(VtpWriter, StopPointsKeepALineOutUnlessItHasANoVtpSection) {
    struct Case {
        const char* name;
        int colour;
        std::vector<std::pair<int, int>> types;
        std::size_t dataAreas;
        bool closed;
    };
    const Case cases[] = {
        {"road with a stop point", kRoad, {{3, 252}}, 0, false},
        {"road with a stop point and a no-VTP section", kRoad, {{3, 252}, {4, 251}}, 2, false},
        {"shoreline with a stop point and a no-VTP section", kShore, {{3, 252}, {4, 251}}, 2, false},
        {"shoreline", kShore, {}, 1, true},
    };
    for (const Case& c : cases) {
        VtpStore s;
        s.add(c.colour, withTypes(run(3, 4, 10, 100, 8, 20), c.types));
        const std::string text = writeFixtureCell(s).source.text;
        EXPECT_EQ(occurrences(text, "VTPDataArea"), c.dataAreas) << c.name;
        // The first point, 4856, 5201, comes back at the end of a closed outline.
        EXPECT_EQ(occurrences(text, "VTPWidePoint  4856, ") == 2, c.closed) << c.name;
    }
}

TEST(VtpWriter, CellsIndexAndBoundsForSeveralCells) {
    VtpStore s;
    s.add(kRoad, run(3, 4, 10, 100, 4, 8));
    s.add(kLane, {{3, 40, 10, 100}, {3, 40, 90, 100}, {3, 40, 170, 100}});
    MapPointStore& store = s.analysed(vtpTable());
    const Written w = writeCells(store, {{kCellX, kCellY + 1}, {kCellX, kCellY}});
    const std::string& text = w.source.text;
    // The index follows the selection's order, each cell between two consecutive datamarks.
    EXPECT_NE(text.find("Cellv_384_126 EQU VTPCellID 0, 384, 126\r\n"
                        "Cellv_384_125 EQU VTPCellID 0, 384, 125\r\n\r\n"
                        "VTPIndexStart label word\r\n"
                        "VTPIndexHeader  2, VTPIndexData, VTPStart\r\n"
                        "VTPIndexData label word\r\n"
                        "VTPIndexEntry Cellv_384_126, VTPStart, datamark_v0, datamark_v1\r\n"
                        "VTPIndexEntry Cellv_384_125, VTPStart, datamark_v1, datamark_v2\r\n\r\n\r\n"),
              std::string::npos);
    // The lane lies in row 126 and is written first, so its texture comes first.
    EXPECT_LT(text.find("VTPTextureName \"1161\""), text.find("VTPTextureName \"1158\""));
    // Rows 4004 to 4040: north R(46.01) and south R(45.61), widened by two.
    EXPECT_NE(text.find("BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader\r\n"), std::string::npos);
    EXPECT_EQ(w.source.dots.size(), 2u) << "one dot for each group written";
}

TEST(VtpWriter, FillSquaresAfterABridgeElsewhereAreNoBridge) {
    VtpStore s;
    // The bridge lies in the next LOD8 cell, so writing this cell leaves its bridge field set.
    s.add(kBridge, {{40, 9, 10, 100}, {41, 9, 10, 100}, {42, 9, 13, 100}});
    MapPointStore& store = s.analysed(vtpTable());
    // FILL's squares in this cell, four entries each with a group of their own.
    for (int square = 0; square < 4; ++square) {
        const int corners[4][2] = {{1, 1}, {255, 1}, {255, 255}, {1, 255}};
        for (const auto& corner : corners) {
            const int i = ++store.lastIndex;
            store.copyEntry(7, i);
            const auto k = static_cast<std::size_t>(i);
            store.n8x[k] = kCellX;
            store.n13x[k] = static_cast<std::int16_t>(10 + square);
            store.px[k] = static_cast<std::int16_t>(kPx0 + 10 + square);
            store.x13[k] = static_cast<std::uint8_t>(corner[0]);
            store.y13[k] = static_cast<std::uint8_t>(corner[1]);
            store.grp13[k] = 1000 + square;
            store.type[k] = 0;
        }
    }
    const Written w = writeCells(store, {{kCellX, kCellY}, {kCellX + 1, kCellY}});
    EXPECT_EQ(occurrences(w.source.text, "BRIDGE"), 1u) << "only the bridge itself";
    EXPECT_LT(w.source.text.find("datamark_v1 "), w.source.text.find("BRIDGE"));
}

} // namespace
} // namespace varnock
