#include "generator/model/terrain_grid.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>

namespace varnock {
namespace {

struct CellCase {
    double longitude;
    double latitude;
    int n8x, n8y, n13x, n13y, x13, y13, px, py;
};

// Expected values worked out from the formulas with exact fractions.
TEST(TerrainGrid, CellsOfWorkedPositions) {
    const CellCase cases[] = {
        {0, 0, 384, 256, 0, 0, 1, 1, 12288, 8192},
        {10.25, 45.1, 405, 127, 27, 22, 186, 228, 12987, 4086},
        {-3.7, -33.9, 376, 352, 3, 13, 104, 165, 12035, 11277},
        {151.2, -33.86, 706, 352, 17, 10, 233, 3, 22609, 11274},
        // exactly on the west border of LOD13 column 3 of LOD8 column 405: x13 is 1, not 0
        {9.84375 + 3 * 0.0146484375, 45.1, 405, 127, 3, 22, 1, 228, 405 * 32 + 3, 4086},
        // the date line and the North Pole
        {-180, 90, 0, 0, 0, 0, 1, 1, 0, 0},
        {180, 90, 0, 0, 0, 0, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const CellPosition p = cellsAt(c.longitude, c.latitude);
        SCOPED_TRACE(testing::Message() << c.longitude << ", " << c.latitude);
        EXPECT_EQ(p.n8x, c.n8x);
        EXPECT_EQ(p.n8y, c.n8y);
        EXPECT_EQ(p.n13x, c.n13x);
        EXPECT_EQ(p.n13y, c.n13y);
        EXPECT_EQ(p.x13, c.x13);
        EXPECT_EQ(p.y13, c.y13);
        EXPECT_EQ(p.px, c.px);
        EXPECT_EQ(p.py, c.py);
    }
}

// Positions from a damaged settings file or an imported file: the cell numbers stay on the grid
// (row 512 is the South Pole's edge) instead of overflowing their 16-bit fields.
TEST(TerrainGrid, PositionsOffTheGlobeStayOnTheGrid) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double longitude, latitude;
        int n8y;
    } cases[] = {{40, 59182.83225, 0}, {40, -1e9, 512}, {1e300, 10, 227}, {inf, 10, 227}, {-inf, -inf, 512},
                 {nan, nan, 256}, {40, inf, 0}};
    for (const auto& c : cases) {
        const CellPosition p = cellsAt(c.longitude, c.latitude);
        EXPECT_EQ(p.n8y, c.n8y) << c.longitude << " " << c.latitude;
        EXPECT_GE(p.n8x, 0);
        EXPECT_LT(p.n8x, kLod8Columns);
        EXPECT_EQ(p.py, p.n8y * 32 + p.n13y);
        EXPECT_EQ(p.px, p.n8x * 32 + p.n13x);
    }
}

TEST(TerrainGrid, ColumnsWrapAtTheDateLine) {
    EXPECT_EQ(cellsAt(-180, 0).n8x, 0);
    const CellPosition east = cellsAt(std::nextafter(180.0, 0.0), 0);
    EXPECT_EQ(east.n8x, 767);
    EXPECT_EQ(east.n13x, 31);
    EXPECT_EQ(east.x13, 253);
    // A frame reaching a little west of -180 must not give n8x = -1, the separator mark.
    EXPECT_EQ(cellsAt(-180.1, 0).n8x, 767);
    EXPECT_EQ(cellsAt(-180.1, 0).px, 767 * 32 + 25);
}

TEST(TerrainGrid, PositionInCellIsNeverZeroAndScaledBy254) {
    // Sweep a LOD13 cell in small steps: x13 and y13 stay within 1 to 253 (the 254 scale never
    // reaches 254 or 255, which are kept for border points).
    const double west = 9.84375, north = 90 - 127 * 0.3515625;
    for (int k = 0; k <= 1000; ++k) {
        const double f = k / 1000.0 * 0.9999;
        const CellPosition p = cellsAt(west + f * 0.0146484375, north - f * 0.010986328125);
        ASSERT_GE(p.x13, 1) << k;
        ASSERT_LE(p.x13, 253) << k;
        ASSERT_GE(p.y13, 1) << k;
        ASSERT_LE(p.y13, 253) << k;
        ASSERT_EQ(p.n13x, 0) << k;
        ASSERT_EQ(p.n13y, 0) << k;
    }
    EXPECT_EQ(cellsAt(west + 0.5 * 0.0146484375, north).x13, 127);
}

TEST(TerrainGrid, CellsBackToDegrees) {
    struct Case {
        int px, py, x13, y13;
        double longitude, latitude;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 180, 90}, // column 0 is 180 degrees west, shown as 180
        {12288, 8192, 0, 0, 0, 0},
        {12288, 8192, 255, 255, 0.0146484375, -0.010986328125},
        {24575, 16383, 255, 255, 180, -90}, // the east end of the last column
        {0, 0, 1, 0, -180 + 0.0146484375 / 255, 90},
    };
    for (const auto& c : cases) {
        const LonLat p = positionOfCells(c.px, c.py, c.x13, c.y13);
        EXPECT_NEAR(p.longitude, c.longitude, 1e-9) << c.px;
        EXPECT_NEAR(p.latitude, c.latitude, 1e-9) << c.py;
    }
    // Always in (-180, 180].
    for (int px = 0; px < 24576; px += 97)
        for (int x13 : {0, 1, 128, 255}) {
            const double lon = positionOfCells(px, 0, x13, 0).longitude;
            ASSERT_GT(lon, -180) << px;
            ASSERT_LE(lon, 180) << px;
        }
}

TEST(TerrainGrid, RoundTripStaysWithinTwoSteps) {
    // Positions go in on a scale of 254 and come back on one of 255, so a point near a cell's east
    // or south border comes back up to two steps short; never more.
    const double stepX = 0.0146484375 / 254, stepY = 0.010986328125 / 254;
    for (double lon : {-179.99, -73.123456, -0.0001, 0.0001, 10.25, 151.2, 179.99})
        for (double lat : {-60.5, -33.86, 0.001, 45.1, 71.3}) {
            const CellPosition c = cellsAt(lon, lat);
            const LonLat back = positionOfCells(c.px, c.py, c.x13, c.y13);
            EXPECT_NEAR(back.longitude, lon, 2 * stepX) << lon;
            EXPECT_NEAR(back.latitude, lat, 2 * stepY) << lat;
        }
}

TEST(TerrainGrid, DisplayForms) {
    EXPECT_DOUBLE_EQ(truncateTo7Decimals(1.23456789), 1.2345678);
    EXPECT_DOUBLE_EQ(truncateTo7Decimals(-1.23456789), -1.2345679); // downward, not toward 0
    EXPECT_DOUBLE_EQ(truncateTo7Decimals(2.5), 2.5);

    const DegreesMinutesSeconds east = toDegreesMinutesSeconds(10.2625);
    EXPECT_FALSE(east.negative);
    EXPECT_EQ(east.degrees, 10);
    EXPECT_EQ(east.minutes, 15);
    EXPECT_NEAR(east.seconds, 45, 1e-9);

    const DegreesMinutesSeconds west = toDegreesMinutesSeconds(-1.5);
    EXPECT_TRUE(west.negative);
    EXPECT_EQ(west.degrees, 1);
    EXPECT_EQ(west.minutes, 30);
    EXPECT_NEAR(west.seconds, 0, 1e-9);

    const DegreesMinutesSeconds small = toDegreesMinutesSeconds(-0.25);
    EXPECT_TRUE(small.negative);
    EXPECT_EQ(small.degrees, 0);
    EXPECT_EQ(small.minutes, 15);
}

TEST(TerrainGrid, VtpCoordinates) {
    struct Case {
        int n13, p13;
        double writer, pointInfo;
    };
    const Case cases[] = {
        {0, 0, 4082, 4080},        // 4081.5, 4080
        {0, 1, 4082, 4081},        // 4082.496..., 4080.996...
        {0, 128, 4209, 4207},      // 4208.99994, 4207.49994
        {31, 255, 12240, 12239},   // 12240.4999991, 12238.9999991
        {16, 0, 8161, 8160},       // 8161.499..., 8159.999...
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vtpCoordinate(c.n13, c.p13), c.writer) << c.n13 << "/" << c.p13;
        EXPECT_EQ(vtpCoordinateForPointInfo(c.n13, c.p13), c.pointInfo) << c.n13 << "/" << c.p13;
    }
}

} // namespace
} // namespace varnock
