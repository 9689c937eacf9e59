/*
 * Checks drawBitmapLine on a 16 x 16 PixelGrid: each case draws with index 4 and compares the set
 * pixels with the expected list, both ways along a line, steep and flat, and the cases that draw
 * nothing.
 */
#include "generator/mapfiles/bitmap_line.h"

#include "generator/model/pixel_grid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace varnock {
namespace {

// Also reads column width and row height, so a pixel written just past the grid's edge would be
// listed too; y runs outermost, which is why each expected list goes row by row.
std::vector<std::pair<int, int>> setPixels(const PixelGrid& g) {
    std::vector<std::pair<int, int>> p;
    for (int y = 0; y <= g.height(); ++y)
        for (int x = 0; x <= g.width(); ++x)
            if (g.at(x, y) != 0)
                p.emplace_back(x, y);
    return p;
}

TEST(BitmapLine, SetsOnePixelPerStepFromEndToEnd) {
    using P = std::vector<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        P pixels; // row by row
    };
    const Case cases[] = {
        {10, 10, 14, 12, P{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {14, 12, 10, 10, P{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {3, 2, 1, 6, P{{3, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}}},
        {0, 5, 4, 5, P{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}},
        {5, 5, 5, 5, P{}},  // the same pixel: nothing
        {0, 0, 16, 0, P{}}, // an end outside the bitmap: nothing
        {-1, 3, 4, 3, P{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        PixelGrid g(16, 16);
        drawBitmapLine(g, c.x1, c.y1, c.x2, c.y2, 4);
        EXPECT_EQ(setPixels(g), c.pixels);
    }
}

} // namespace
} // namespace varnock
