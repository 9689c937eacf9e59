#include "generator/model/pixel_grid.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(PixelGrid, HoldsValuesInsideAndTheSpareRowAndColumn) {
    PixelGrid g(4, 3);
    EXPECT_EQ(g.width(), 4);
    EXPECT_EQ(g.height(), 3);
    EXPECT_TRUE(g.set(0, 0, 7));
    EXPECT_TRUE(g.set(3, 2, 11000));
    EXPECT_TRUE(g.set(1, 2, 32000));
    EXPECT_TRUE(g.set(2, 1, -5));
    EXPECT_EQ(g.at(0, 0), 7);
    EXPECT_EQ(g.at(3, 2), 11000);
    EXPECT_EQ(g.at(1, 2), 32000);
    EXPECT_EQ(g.at(2, 1), -5);
    EXPECT_EQ(g.at(1, 0), 0);
    // The spare row and column exist and are no pixels of the bitmap.
    EXPECT_EQ(g.at(4, 3), 0);
    EXPECT_TRUE(g.set(4, 1, 9));
    EXPECT_EQ(g.at(4, 1), 9);
    EXPECT_EQ(g.at(0, 2), 0); // the spare column does not spill into the next row
    EXPECT_FALSE(g.inside(4, 1));
    EXPECT_TRUE(g.inside(3, 2));
}

TEST(PixelGrid, OutsideReadsBackgroundAndWritesNothing) {
    PixelGrid g(4, 3);
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
            g.set(x, y, 1);
    const int outside[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-1, -1}, {5, 4}, {100000, 2}};
    for (const auto& p : outside) {
        EXPECT_FALSE(g.set(p[0], p[1], 99)) << p[0] << "," << p[1];
        EXPECT_EQ(g.at(p[0], p[1]), 0) << p[0] << "," << p[1];
        EXPECT_FALSE(g.inside(p[0], p[1]));
    }
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
            EXPECT_EQ(g.at(x, y), 1) << x << "," << y;
}

TEST(PixelGrid, AllocatingAgainClears) {
    PixelGrid g(2, 2);
    g.set(1, 1, 5);
    g.allocate(3, 1);
    EXPECT_EQ(g.at(1, 1), 0);
    EXPECT_EQ(g.width(), 3);
    g.allocate(-2, 5);
    EXPECT_EQ(g.width(), 0);
    EXPECT_FALSE(g.inside(0, 0));
    PixelGrid empty;
    EXPECT_EQ(empty.at(0, 0), 0);
    EXPECT_FALSE(empty.set(1, 1, 3));
}

} // namespace
} // namespace varnock
