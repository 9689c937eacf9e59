/*
 * Checks the frame's mappings on an 11 x 5 bitmap: traced pixel centres, border corners and
 * position to pixel, plus the single-pixel case.
 */
#include "generator/model/bitmap_frame.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// 11 x 5 pixels over 1 x 0.5 degrees centred on 10 E, 45 N: the tracing form puts pixel centres
// 0.1 degrees apart in x and 0.125 apart in y, the border form 1/11 and 0.1 apart.
BitmapFrame frame() { return BitmapFrame{45, 10, 1, 0.5, 11, 5}; }

TEST(BitmapFrame, TracedPixelsSpanTheFrameEdgeToEdge) {
    const BitmapFrame f = frame();
    struct Case {
        int x, y;
        double longitude, latitude;
    };
    // Pixel 3 gives 10 + 1 * (3 - 5) / 10 = 9.8, and row 1 gives 45 - 0.5 * (1 - 2) / 4 = 45.125.
    const Case cases[] = {
        {0, 0, 9.5, 45.25},
        {10, 4, 10.5, 44.75},
        {5, 2, 10, 45},
        {3, 1, 9.8, 45.125},
    };
    for (const auto& c : cases) {
        const LonLat p = f.pixelPosition(c.x, c.y);
        EXPECT_NEAR(p.longitude, c.longitude, 1e-12) << c.x;
        EXPECT_NEAR(p.latitude, c.latitude, 1e-12) << c.y;
    }
}

TEST(BitmapFrame, SinglePixelBitmapLiesAtTheCentre) {
    // Here width - 1 and height - 1 would be 0, so the width > 1 and height > 1 tests leave the
    // centre unchanged.
    const BitmapFrame f{45, 10, 1, 0.5, 1, 1};
    const LonLat p = f.pixelPosition(0, 0);
    EXPECT_EQ(p.longitude, 10);
    EXPECT_EQ(p.latitude, 45);
}

TEST(BitmapFrame, BorderPointsUseThePixelCorners) {
    const BitmapFrame f = frame();
    EXPECT_DOUBLE_EQ(f.borderLongitude(0), 9.5);
    // borderLongitude(width) reaches the right edge: 9.5 + 11 * 1 / 11.
    EXPECT_DOUBLE_EQ(f.borderLongitude(11), 10.5);
    EXPECT_NEAR(f.borderLongitude(3), 9.5 + 3.0 / 11, 1e-12);
    EXPECT_DOUBLE_EQ(f.borderLatitude(0), 45.25);
    // 45.25 - 4 * 0.5 / 5 = 44.85.
    EXPECT_DOUBLE_EQ(f.borderLatitude(4), 44.85);
    EXPECT_DOUBLE_EQ(f.rightBorderLongitude(), 10.5);
    EXPECT_DOUBLE_EQ(f.leftBorderLongitude(), 9.5);
    EXPECT_DOUBLE_EQ(f.topBorderLatitude(), 45.25);
    EXPECT_DOUBLE_EQ(f.bottomBorderLatitude(), 44.75);
}

TEST(BitmapFrame, PositionToBitmapPixelFloors) {
    const BitmapFrame f = frame();
    struct Case {
        double longitude, latitude, x, y;
    };
    // x is (longitude - 9.5) * 11 and y is (45.25 - latitude) * 10. The third case gives 10.89 and
    // 4.9; the last gives -0.55 and -0.5, which are expected to become -1.
    const Case cases[] = {
        {9.5, 45.25, 0, 0},
        {10, 45, 5, 2},           // 5.5, 2.5
        {10.49, 44.76, 10, 4},
        {9.45, 45.3, -1, -1},     // outside the frame: floor, not truncation toward 0
    };
    for (const auto& c : cases) {
        const auto p = f.pixelAt(c.longitude, c.latitude);
        EXPECT_EQ(p.x, c.x) << c.longitude;
        EXPECT_EQ(p.y, c.y) << c.latitude;
    }
}

} // namespace
} // namespace varnock
