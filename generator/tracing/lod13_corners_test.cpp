#include "generator/tracing/lod13_corners.h"

#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_test_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

using namespace lod13_test;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A lake over a block of 4 x 4 cells, one point in the middle of each border cell, clockwise.
std::vector<CellPointSpec> lakeOverFourByFourCells(int dx = 0) {
    return {{dx + 0, 0}, {dx + 1, 0}, {dx + 2, 0}, {dx + 3, 0}, {dx + 3, 1}, {dx + 3, 2},
            {dx + 3, 3}, {dx + 2, 3}, {dx + 1, 3}, {dx + 0, 3}, {dx + 0, 2}, {dx + 0, 1}};
}

std::vector<std::pair<int, int>> cornersOf(const MapPointStore& s, int start) {
    int end = start + 1;
    while (s.grp13[at(end)] == s.grp13[at(start)])
        ++end;
    std::vector<std::pair<int, int>> corners;
    for (int slot = end - 4; slot < end; ++slot)
        if (s.x13[at(slot)] != 0)
            corners.push_back(pointAt(s, slot));
    return corners;
}

TEST(Lod13Corners, FollowTheBorderClockwiseUpToTheNextPieceAndGiveTheFillValue) {
    TestStore t;
    t.outline(kLake, lakeOverFourByFourCells(), 7);
    RecordingReporter r;
    analyseLod13(t.store, fixtureTable(), LineType{}, Lod13Options{}, r);

    using Corners = std::vector<std::pair<int, int>>;
    const std::pair<int, int> ne{255, 1}, se{255, 255}, sw{1, 255}, nw{1, 1};
    const struct {
        const char* name;
        int dx, dy;
        Corners corners;
        double fill;
    } cases[] = {
        // The outline goes up the west side: the cell's whole east border is water of elevation 7.
        {"west side", 0, 1, {ne, se}, 8},
        {"east side", 3, 1, {sw, nw}, 0},
        {"north-west corner", 0, 0, {se}, 0},
        {"north side", 1, 0, {se, sw}, 0},
        {"south-east corner", 3, 3, {nw}, 0},
    };
    for (const auto& c : cases) {
        const int g = groupIn(t.store, c.dx, c.dy);
        ASSERT_GT(g, 0) << c.name;
        EXPECT_EQ(cornersOf(t.store, g), c.corners) << c.name;
        EXPECT_EQ(t.store.fill_right[at(g)], c.fill) << c.name;
    }
}

TEST(Lod13Corners, AnIslandAloneInItsCellFillsWithTheLakeAroundIt) {
    TestStore t;
    // An island's separator carries the elevation of the lake around it.
    t.outline(kIsland, {{0, 0, 60, 60}, {0, 0, 190, 60}, {0, 0, 190, 190}}, 5);
    RecordingReporter r;
    analyseLod13(t.store, fixtureTable(), LineType{}, Lod13Options{}, r);
    const int g = groupIn(t.store, 0, 0);
    EXPECT_TRUE(cornersOf(t.store, g).empty());
    EXPECT_EQ(t.store.fill_right[at(g)], 6.0);
}

} // namespace
} // namespace varnock
