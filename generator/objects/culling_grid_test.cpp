/*
 * Tests the culling grid against the shared test frame. It checks how QUALITY sets the cell
 * counts, how positions map to cells at the edges, and how empty and oversized grids behave. It
 * also checks that admit looks at the whole square around a cell. Finally it checks that the
 * read-in stage marks a line's points but not its separators, then reports a grid that is too
 * large.
 */
#include "generator/objects/culling_grid.h"

#include "generator/model/map_point_store.h"
#include "generator/objects/objects_test_store.h"
#include "generator/tracing/read_in.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(CullingGrid, CellsFollowQualityTimesTheBitmapSize) {
    const BitmapFrame f = test::testFrame(); // 400 x 300 pixels over 0.5 x 0.3 degrees
    const auto grid = CullingGrid::over(f, 0.5);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columns(), 200);
    EXPECT_EQ(grid->rows(), 150);
    const struct {
        double lon, lat;
        std::optional<CullingGrid::Cell> cell;
    } cases[] = {
        {-1.25, 51.65, CullingGrid::Cell{0, 0}},        // the north-west corner
        {-0.9999, 51.4999, CullingGrid::Cell{100, 75}}, // by the centre
        {-0.7500001, 51.3500001, CullingGrid::Cell{199, 149}},
        {-0.75, 51.5, std::nullopt}, // the east edge is outside
        {-1.3, 51.5, std::nullopt},
        {-1.0, 51.66, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid->cellAt(c.lon, c.lat), c.cell) << c.lon << " " << c.lat;

    // Quality 0 gives a 0 by 0 grid rather than a refusal, and such a grid has no cell to find.
    EXPECT_EQ(CullingGrid::over(f, 0)->columns(), 0);
    EXPECT_FALSE(CullingGrid::over(f, 0)->cellAt(-1.0, 51.5));
    EXPECT_FALSE(CullingGrid::over(f, 1e6)) << "more cells than any bitmap has pixels";
    BitmapFrame flat = f;
    flat.sizeX = 0;
    // With sizeX 0 the column quotient divides by zero, and the non-finite result yields no cell.
    EXPECT_FALSE(CullingGrid::over(flat, 1)->cellAt(-1.0, 51.5)) << "no size, no cell";
}

TEST(CullingGrid, AdmitKeepsTheSquareOfRadiusAmountMinusOneClear) {
    const BitmapFrame f = test::testFrame();
    auto grid = *CullingGrid::over(f, 1); // cells of 0.00125 by 0.001 degrees
    // At quality 1 these offsets give (0.2506 x 400 / 0.5) = 200.48 and (0.1505 x 300 / 0.3) =
    // 150.5, so the position lies in column 200, row 150.
    const double lon = -1.0 + 0.0006;
    const double lat = 51.5 - 0.0005;
    EXPECT_TRUE(grid.admit(lon, lat, 1));
    EXPECT_FALSE(grid.admit(lon, lat, 1)) << "the cell is taken now";
    EXPECT_TRUE(grid.admit(lon + 0.00125, lat, 1)) << "the next cell is free";
    // Column 202 with amount 2 checks columns 201 to 203, and column 201 was taken by the admit
    // before.
    EXPECT_FALSE(grid.admit(lon + 0.0025, lat, 2)) << "its neighbour is taken";
    // Three rows down, at column 203, row 153, the square covers columns 202 to 204 and rows 152
    // to 154. None of those cells is taken.
    EXPECT_TRUE(grid.admit(lon + 0.00375, lat - 0.003, 2));
    // lon - 0.2 lands in column 40. With radius 999 the square is cut to the whole grid, which
    // already holds taken cells.
    EXPECT_FALSE(grid.admit(lon - 0.2, lat, 1000)) << "the whole grid lies in the square";
    EXPECT_TRUE(CullingGrid::over(f, 1)->admit(lon, lat, 1000)) << "and nothing beyond it is occupied";
    EXPECT_FALSE(grid.admit(-2.0, lat, 1)) << "outside the grid";
}

TEST(CullingGrid, ReadInStageMarksThePointsOfEachReadIn) {
    test::ObjectStore objects;
    objects.addEastLine(4, 5, -1.0);
    ReadInStages stages;
    ObjectCulling culling;
    addObjectCullingStage(stages, culling, 1);
    stages.buildObjectCullingGrid(objects.store, test::testFrame());
    ASSERT_TRUE(culling.grid);
    EXPECT_EQ(culling.grid->columns(), 400);
    EXPECT_TRUE(culling.grid->occupied(*culling.grid->cellAt(-1.0, 51.5)));
    EXPECT_TRUE(culling.grid->occupied(*culling.grid->cellAt(-0.998, 51.5)));
    EXPECT_FALSE(culling.grid->occupied(*culling.grid->cellAt(-0.996, 51.5)));
    EXPECT_FALSE(culling.grid->occupied(*culling.grid->cellAt(-1.0, 51.6))) << "separators mark nothing";

    // Adding the stage again replaces the callback with one of quality 1e6. The next build drops
    // the previous grid and sets tooLarge.
    addObjectCullingStage(stages, culling, 1e6);
    stages.buildObjectCullingGrid(objects.store, test::testFrame());
    EXPECT_FALSE(culling.grid);
    EXPECT_TRUE(culling.tooLarge);
}

} // namespace
} // namespace varnock
